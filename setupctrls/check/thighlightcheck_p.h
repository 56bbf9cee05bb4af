#pragma once

#include "tfinding.h"

#include <QList>

class QWidget;
class TBoardHighlight;

// The circles of a built board: which option panel each shows and where
// it lies. See TBoardCheck for what is found.
class THighlightCheck {
public:
    static void Check(const QWidget *window, QList<TFinding> &findings);

    // The screen a popup is expected to fit beside its circle on.
    static constexpr int SmallScreenWidth = 1024;
    static constexpr int SmallScreenHeight = 768;

private:
    static void CheckSharedPanels(const QList<TBoardHighlight *> &highlights, QList<TFinding> &findings);
    static void CheckList(const QWidget *window, const TBoardHighlight *highlight, QList<TFinding> &findings);
    static void CheckPlace(const TBoardHighlight *highlight, QList<TFinding> &findings);
    static void CheckPopupRoom(const QWidget *window, const TBoardHighlight *highlight,
                               QList<TFinding> &findings);
};
