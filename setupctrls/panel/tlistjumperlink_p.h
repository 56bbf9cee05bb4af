#pragma once

#include "tthreejumper.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

class QComboBox;
class TJumperFrame;
class TRadioPanel;

// Keeps the jumpers of an option panel in step with one drop-down list on
// it, in both directions, from what the form says: a two-pin jumper's
// ClosedFor, a three-pin jumper's LeftFor and RightFor. A jumper that says
// none of them is left alone.
//
// Whenever the list's entry changes, by the user or by code, every linked
// jumper takes its state for that entry. A click on a linked jumper, which
// has already taken its new state, picks the first entry whose state for
// that jumper is the new one and raises the list's activated(), as a pick
// in the list would; when no entry has that state, the jumper goes back.
// The list's present entry is applied when the link is made.
class TListJumperLink : public QObject {
    Q_OBJECT
public:
    TListJumperLink(TRadioPanel *panel, QComboBox *list);

    // The entries of a ClosedFor, LeftFor or RightFor text ("2, 3"); nothing
    // when the text holds anything but non-negative numbers, or more of them
    // than a list has room for.
    static std::optional<QList<int>> Entries(const QString &text);
    static constexpr int MaxEntries = 1000;

private:
    // A linked jumper's state for one entry: Closed as 0 or 1 for a two-pin
    // jumper, the TJumperState for a three-pin one.
    using TState = int;

    static bool IsLinked(const TJumperFrame *jumper);
    static TState StateFor(const TJumperFrame *jumper, int entry);
    static TState StateOf(const TJumperFrame *jumper);
    static void SetState(TJumperFrame *jumper, TState state);
    static void StepBack(TJumperFrame *jumper);
    static void ReportBadEntries(const TJumperFrame *jumper);

    QList<TJumperFrame *> LinkedJumpers() const;
    void Apply(int entry);
    void JumperClicked(TJumperFrame *jumper);

    TRadioPanel *FPanel;
    QPointer<QComboBox> FList;
};
