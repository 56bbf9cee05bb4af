/*
 * Passes choices between a combo box and a panel's jumpers by comparing plain integer states. A
 * change of the list runs Apply, which works out each linked jumper's state with StateFor and
 * writes it with SetState. A click runs JumperClicked, which searches the entries for one whose
 * StateFor equals the jumper's StateOf. The entry texts are read from the jumpers' properties each
 * time, so no parsed copy can go stale.
 */
#include "tlistjumperlink_p.h"
#include "tradiopanel.h"
#include "ttwojumper.h"

#include <QComboBox>
#include <QDebug>

namespace {

const char *const EntryProperties[] = {"ClosedFor", "LeftFor", "RightFor"};

QString EntryText(const TJumperFrame *jumper, const char *property)
{
    // A jumper without the named property gives an invalid QVariant and so an empty text, which
    // lets callers ask for all three names.
    return jumper->property(property).toString();
}

bool Holds(const TJumperFrame *jumper, const char *property, int entry)
{
    return TListJumperLink::Entries(EntryText(jumper, property)).value_or(QList<int>()).contains(entry);
}

} // namespace

TListJumperLink::TListJumperLink(TRadioPanel *panel, QComboBox *list)
    : QObject(panel)
    , FPanel(panel)
    , FList(list)
{
    for (TJumperFrame *jumper : panel->findChildren<TJumperFrame *>()) {
        ReportBadEntries(jumper);
        connect(jumper, &TJumperFrame::clicked, this, [this, jumper] { JumperClicked(jumper); });
    }
    connect(list, &QComboBox::currentIndexChanged, this, &TListJumperLink::Apply);
    // The signal reports only later changes, so the present entry is applied by hand.
    Apply(list->currentIndex());
}

std::optional<QList<int>> TListJumperLink::Entries(const QString &text)
{
    // Ten digits, a comma and a space an entry at most.
    if (text.size() > MaxEntries * 12)
        return std::nullopt;
    QList<int> entries;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int entry = part.trimmed().toInt(&ok);
        // toInt also fails beyond the int range and on a blank part: "2,,3" gives 2 and 3, but "2,
        // ,3" gives nothing.
        if (!ok || entry < 0)
            return std::nullopt;
        entries.append(entry);
    }
    // The length test alone would let 6000 one-digit entries through, as "1," takes two of the
    // 12000 characters.
    if (entries.size() > MaxEntries)
        return std::nullopt;
    return entries;
}

// The texts are kept as typed, so that the form loses nothing; the jumper
// then counts as fitted for no entry named there.
void TListJumperLink::ReportBadEntries(const TJumperFrame *jumper)
{
    for (const char *property : EntryProperties) {
        const QString text = EntryText(jumper, property);
        if (!Entries(text))
            qWarning().noquote() << QStringLiteral("%1: %2 \"%3\" is not a comma-separated list of at most %4 entry numbers")
                                        .arg(jumper->objectName(), QLatin1String(property), text.left(80))
                                        .arg(MaxEntries);
    }
}

bool TListJumperLink::IsLinked(const TJumperFrame *jumper)
{
    // Malformed text still links the jumper; only empty or blank text leaves it out.
    for (const char *property : EntryProperties)
        if (!EntryText(jumper, property).trimmed().isEmpty())
            return true;
    return false;
}

TListJumperLink::TState TListJumperLink::StateFor(const TJumperFrame *jumper, int entry)
{
    if (qobject_cast<const TTwoJumper *>(jumper))
        return Holds(jumper, "ClosedFor", entry);
    // LeftFor is asked first, so an entry named in both texts gives jsLeft.
    if (Holds(jumper, "LeftFor", entry))
        return jsLeft;
    return Holds(jumper, "RightFor", entry) ? jsRight : jsOpen;
}

TListJumperLink::TState TListJumperLink::StateOf(const TJumperFrame *jumper)
{
    if (const auto *two = qobject_cast<const TTwoJumper *>(jumper))
        return two->Closed();
    // Whatever is not a two-pin jumper is cast unchecked to the three-pin class, so a further kind
    // would need its own branch here, in StateFor, SetState and StepBack.
    return static_cast<const TThreeJumper *>(jumper)->JumperState();
}

void TListJumperLink::SetState(TJumperFrame *jumper, TState state)
{
    if (auto *two = qobject_cast<TTwoJumper *>(jumper))
        two->SetClosed(state != 0);
    else
        static_cast<TThreeJumper *>(jumper)->SetJumperState(TJumperState(state));
}

void TListJumperLink::StepBack(TJumperFrame *jumper)
{
    if (auto *two = qobject_cast<TTwoJumper *>(jumper))
        two->SetClosed(!two->Closed());
    else
        SetState(jumper, static_cast<TThreeJumper *>(jumper)->PreviousState());
}

QList<TJumperFrame *> TListJumperLink::LinkedJumpers() const
{
    QList<TJumperFrame *> linked;
    for (TJumperFrame *jumper : FPanel->findChildren<TJumperFrame *>())
        if (IsLinked(jumper))
            linked.append(jumper);
    return linked;
}

// No entry (-1) leaves the jumpers as they are.
void TListJumperLink::Apply(int entry)
{
    if (entry < 0)
        return;
    for (TJumperFrame *jumper : LinkedJumpers())
        SetState(jumper, StateFor(jumper, entry));
}

void TListJumperLink::JumperClicked(TJumperFrame *jumper)
{
    // The link belongs to the panel and can outlive the list; the QPointer is null by then.
    if (!FList || !IsLinked(jumper))
        return;
    const TState state = StateOf(jumper);
    // With ClosedFor "2, 3", a click that closes the jumper picks entry 2, and one that opens it
    // picks entry 0.
    for (int entry = 0; entry < FList->count(); ++entry) {
        if (StateFor(jumper, entry) != state)
            continue;
        FList->setCurrentIndex(entry);
        Apply(entry); // also when the list already showed it, to mend what code changed since
        // setCurrentIndex does not raise these two signals itself.
        emit FList->activated(entry);
        emit FList->textActivated(FList->itemText(entry));
        return;
    }
    StepBack(jumper);
}
