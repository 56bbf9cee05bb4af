#pragma once

#include "tfinding.h"

#include <QList>
#include <optional>

class QComboBox;
class QWidget;
class TJumperFrame;
class TRadioPanel;

// The option panels of a built board: how their jumpers follow their
// lists, and whether lists and jumpers can be told by name. See
// TBoardCheck for what is found.
class TPanelCheck {
public:
    static void Check(const QWidget *window, QList<TFinding> &findings);
    // The errors in how one jumper names its list's entries, for a form
    // designer that checks an edit: a panel that has no list yet lacks no
    // entry, as a maker may name the list last.
    static QStringList JumperErrors(const TJumperFrame *jumper);

private:
    static const QComboBox *ListOf(const TRadioPanel *panel);
    static void CheckEntries(const TRadioPanel *panel, const QComboBox *list, const TJumperFrame *jumper,
                             QList<TFinding> &findings, bool requireList = true);
    static void CheckPairs(const TJumperFrame *jumper, QList<TFinding> &findings);
    static void CheckToldApart(const TRadioPanel *panel, const QComboBox *list, QList<TFinding> &findings);
    static void CheckLabels(const QWidget *window, QList<TFinding> &findings);
    static void CheckCaptions(const QWidget *window, QList<TFinding> &findings);
    // The jumper's state for one entry of its list, or nothing when the
    // jumper follows no list or says so in a way that cannot be read.
    static std::optional<int> StateFor(const TJumperFrame *jumper, int entry);
};
