/*
 * Walks the option panels of a built window, finds each panel's list and compares the entry
 * numbers in its jumpers' properties with that list, appending what it finds to the caller's list
 * of findings. Property texts are read by name and parsed by TListJumperLink, so one set of loops
 * serves both jumper types. Each jumper is checked alone first; then the jumpers of a panel that
 * has a list are taken together to see whether they tell its entries apart. Labels and captions
 * are checked for the whole window at the end.
 */
#include "tpanelcheck_p.h"

#include "tlistjumperlink_p.h"
#include "tradiopanel.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QSet>

namespace {

// The properties of a jumper that name entries of its panel's list.
QStringList EntryProperties(const TJumperFrame *jumper)
{
    // The order of the names matters: StateFor() returns a property's position plus one as the
    // jumper's state, so LeftFor gives 1 and RightFor 2.
    if (qobject_cast<const TTwoJumper *>(jumper))
        return {QStringLiteral("ClosedFor")};
    if (qobject_cast<const TThreeJumper *>(jumper))
        return {QStringLiteral("LeftFor"), QStringLiteral("RightFor")};
    return {};
}

QString EntryText(const TJumperFrame *jumper, const QString &property)
{
    return jumper->property(property.toLatin1().constData()).toString();
}

QList<int> Entries(const TJumperFrame *jumper, const QString &property)
{
    // Text that cannot be parsed counts here as naming no entry. A caller that must tell the two
    // apart asks TListJumperLink::Entries() itself, as CheckEntries() and StateFor() do.
    return TListJumperLink::Entries(EntryText(jumper, property)).value_or(QList<int>());
}

} // namespace

void TPanelCheck::Check(const QWidget *window, QList<TFinding> &findings)
{
    for (const TRadioPanel *panel : window->findChildren<TRadioPanel *>()) {
        const QComboBox *list = ListOf(panel);
        for (const TJumperFrame *jumper : panel->findChildren<TJumperFrame *>()) {
            CheckEntries(panel, list, jumper, findings);
            CheckPairs(jumper, findings);
        }
        if (list)
            CheckToldApart(panel, list, findings);
    }
    // These two search the whole window, so they run once, outside the loop; inside it they would
    // repeat their findings for every panel.
    CheckLabels(window, findings);
    CheckCaptions(window, findings);
}

QStringList TPanelCheck::JumperErrors(const TJumperFrame *jumper)
{
    QList<TFinding> findings;
    const auto *panel = qobject_cast<const TRadioPanel *>(jumper->parentWidget());
    // The panel is null when the jumper's direct parent is not a TRadioPanel. CheckEntries() reads
    // the panel only to report a missing list, which the false here turns off, so a null panel is
    // never dereferenced.
    CheckEntries(panel, panel ? ListOf(panel) : nullptr, jumper, findings, false);
    CheckPairs(jumper, findings);
    QStringList errors;
    for (const TFinding &finding : findings)
        errors.append(finding.Message());
    return errors;
}

// The list is one of the panel's own controls, as the panel links it.
const QComboBox *TPanelCheck::ListOf(const TRadioPanel *panel)
{
    // A name that no combo box inside the panel carries gives null too, and is then treated like a
    // panel without a list.
    return panel->ListName().isEmpty() ? nullptr : panel->findChild<QComboBox *>(panel->ListName());
}

void TPanelCheck::CheckEntries(const TRadioPanel *panel, const QComboBox *list, const TJumperFrame *jumper,
                               QList<TFinding> &findings, bool requireList)
{
    for (const QString &property : EntryProperties(jumper)) {
        const QString text = EntryText(jumper, property);
        const std::optional<QList<int>> entries = TListJumperLink::Entries(text);
        const QString where = jumper->objectName() + QLatin1Char('.') + property;
        if (!entries) {
            findings.append(TFinding::MakeError(
                jumper->objectName(), property,
                QStringLiteral("%1 \"%2\" is not a comma-separated list of entry numbers, counted from 0")
                    .arg(where, text)));
            continue;
        }
        // Readable text that names no entry needs no list, so this comes before the test for a
        // missing one.
        if (entries->isEmpty())
            continue;
        if (!list && !requireList)
            continue;
        if (!list) {
            findings.append(TFinding::MakeError(
                jumper->objectName(), property,
                QStringLiteral("%1 names entries, but its panel %2 has no List").arg(where, panel->objectName())));
            continue;
        }
        // Entries count from 0, so the count itself is already out of range: with 3 entries, 2
        // passes and 3 is reported. Each entry out of range gets its own finding.
        for (int entry : *entries)
            if (entry >= list->count())
                findings.append(TFinding::MakeError(
                    jumper->objectName(), property,
                    QStringLiteral("%1 names entry %2, but %3 has %4 entries (0 to %5)")
                        .arg(where)
                        .arg(entry)
                        .arg(list->objectName())
                        .arg(list->count())
                        .arg(list->count() - 1)));
    }
}

void TPanelCheck::CheckPairs(const TJumperFrame *jumper, QList<TFinding> &findings)
{
    if (!qobject_cast<const TThreeJumper *>(jumper))
        return;
    // A side that cannot be parsed comes back empty and yields no pair error; CheckEntries() has
    // reported it already. With entries 0 and 1 on the left and 1 and 2 on the right, only entry 1
    // is reported.
    const QList<int> left = Entries(jumper, QStringLiteral("LeftFor"));
    for (int entry : Entries(jumper, QStringLiteral("RightFor")))
        if (left.contains(entry))
            findings.append(TFinding::MakeError(
                jumper->objectName(), QStringLiteral("RightFor"),
                QStringLiteral("%1: entry %2 is in both LeftFor and RightFor; the jumper sits on one pair only")
                    .arg(jumper->objectName())
                    .arg(entry)));
}

std::optional<int> TPanelCheck::StateFor(const TJumperFrame *jumper, int entry)
{
    // Whether a value comes back depends on the jumper's properties alone, never on the entry;
    // CheckToldApart() relies on this. One unreadable property is enough to give none, and so are
    // properties that are all blank.
    const QStringList properties = EntryProperties(jumper);
    bool linked = false;
    for (const QString &property : properties) {
        if (!TListJumperLink::Entries(EntryText(jumper, property)))
            return std::nullopt;
        linked = linked || !EntryText(jumper, property).trimmed().isEmpty();
    }
    if (!linked)
        return std::nullopt;
    // The first property that names the entry wins. With LeftFor naming 0 and RightFor naming 2,
    // entry 0 gives 1, entry 2 gives 2 and entry 1, named by neither, gives 0.
    for (int i = 0; i < properties.size(); ++i)
        if (Entries(jumper, properties.at(i)).contains(entry))
            return i + 1;
    return 0;
}

// Two entries that fit every jumper alike leave the technician nothing to
// fit differently: one of them is likely a slip in ClosedFor, LeftFor or
// RightFor.
void TPanelCheck::CheckToldApart(const TRadioPanel *panel, const QComboBox *list, QList<TFinding> &findings)
{
    QList<const TJumperFrame *> linked;
    // Entry 0 merely probes whether the jumper is linked, so this works even for an empty list.
    for (const TJumperFrame *jumper : panel->findChildren<TJumperFrame *>())
        if (StateFor(jumper, 0))
            linked.append(jumper);
    // Without linked jumpers every entry would have the same empty row of states, and all but the
    // first would be reported.
    if (linked.isEmpty())
        return;
    // Maps a row of jumper states to the first entry that produced it. Two two-pin jumpers closed
    // for entries 1 and 2 give entry 0 the row (0, 0), entry 1 (1, 0), entry 2 (0, 1) and entry 3
    // (0, 0) again, so 3 is reported against 0.
    QHash<QList<int>, int> firstWith;
    for (int entry = 0; entry < list->count(); ++entry) {
        QList<int> states;
        // The dereference always finds a value, since the linked jumpers were chosen by the same
        // test. Their fixed order makes the rows comparable.
        for (const TJumperFrame *jumper : linked)
            states.append(*StateFor(jumper, entry));
        const auto earlier = firstWith.constFind(states);
        if (earlier == firstWith.constEnd()) {
            firstWith.insert(states, entry);
            continue;
        }
        // The map keeps its first entry, so a third entry with the same row is also reported
        // against the first, not the second.
        findings.append(TFinding::MakeWarning(
            list->objectName(), QString(),
            QStringLiteral("entries %1 (\"%2\") and %3 (\"%4\") of %5 fit the jumpers alike: no jumper tells them apart")
                .arg(*earlier)
                .arg(list->itemText(*earlier))
                .arg(entry)
                .arg(list->itemText(entry), list->objectName())));
    }
}

// A screen reader names a list by its label or its accessible name; without
// either it says only the entry shown ("IRQ 7 combo box").
void TPanelCheck::CheckLabels(const QWidget *window, QList<TFinding> &findings)
{
    // Buddies are gathered first so that each list needs one lookup, wherever in the window its
    // label sits.
    QSet<const QWidget *> labelled;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy())
            labelled.insert(label->buddy());
    // Covers every combo box in the window, not just those that a panel names as its list.
    for (const QComboBox *list : window->findChildren<QComboBox *>())
        if (!labelled.contains(list) && list->accessibleName().isEmpty())
            findings.append(TFinding::MakeWarning(
                list->objectName(), QString(),
                QStringLiteral("%1 has no label (a QLabel whose buddy it is) and no accessibleName: "
                               "a screen reader says only the entry it shows")
                    .arg(list->objectName())));
}

// A jumper without a caption is spoken and listed by its object name.
void TPanelCheck::CheckCaptions(const QWidget *window, QList<TFinding> &findings)
{
    for (const TJumperFrame *jumper : window->findChildren<TJumperFrame *>())
        if (jumper->Caption() == jumper->objectName())
            findings.append(TFinding::MakeWarning(
                jumper->objectName(), QString(),
                QStringLiteral("%1 has no Caption: screen readers say its object name instead")
                    .arg(jumper->objectName())));
}
