#pragma once

#include "setupctrls_export.h"
#include "tfinding.h"

#include <QList>

class QWidget;

// What a built board holds that will not work as its maker meant, or that
// a user will miss: the check that setupctrls-run --check makes, and the
// one a program that builds a board of the components (with uic or
// QUiLoader) calls after its references are resolved, to show or log the
// findings as it likes. Each finding names the component and property it
// is about; nothing is written anywhere.
//
// Errors: two circles of different titles or types naming one option
// panel; a jumper's ClosedFor, LeftFor or RightFor that is malformed or
// names entries the panel's list lacks; an entry both in LeftFor and
// RightFor. Warnings: a settings circle without a list, a list without a
// label or accessible name, a jumper without a caption, a circle outside
// its picture, a popup that finds no room beside its circle on a
// 1024 × 768 screen, list entries that no jumper tells apart.
class SETUPCTRLS_EXPORT TBoardCheck {
public:
    static QList<TFinding> Check(QWidget *window);
};
