#include "tradiopanel.h"
#include "tradiopanel_p.h"
#include "tanchors_p.h"
#include "tcomponentreferences_p.h"
#include "tdesignmode.h"
#include "tlistaccessible_p.h"
#include "tlistjumperlink_p.h"
#include "tpanellabelaccessible_p.h"
#include "tradiopanelaccessible_p.h"
#include "ttwojumper.h"

#include <QAccessible>
#include <QComboBox>
#include <typeinfo>

TRadioPanel::TRadioPanel(QWidget *parent)
    : QWidget(parent), d(std::make_unique<TRadioPanelPrivate>(this))
{
    static const bool accessible = (QAccessible::installFactory(&TRadioPanelAccessible::Create),
                                    QAccessible::installFactory(&TPanelLabelAccessible::Create),
                                    QAccessible::installFactory(&TListAccessible::Create), true);
    Q_UNUSED(accessible);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    resize(194, 100);
    hide();
}

// Defaulted here because unique_ptr needs the complete private class to delete it, and the header
// only declares that class.
TRadioPanel::~TRadioPanel() = default;

bool TRadioPanel::InPopup() const { return d->FInPopup; }
void TRadioPanel::SetInPopup() { d->FInPopup = true; }
const QStringList &TRadioPanel::Lines() const { return d->FLines; }
void TRadioPanel::SetLines(const QStringList &value) { d->FLines = value; }
TAnchorSet TRadioPanel::FinalAnchors() const { return d->FFinalAnchors; }
bool TRadioPanel::IsRadioEnabled() const { return d->FRadioEnabled; }
void TRadioPanel::setRadioEnabled(bool value) { d->FRadioEnabled = value; }
int TRadioPanel::MemoHeightValue() const { return d->FMemoHeight; }
void TRadioPanel::setMemoHeight(int value) { d->FMemoHeight = value; }
const QString &TRadioPanel::Option() const { return d->FOption; }
void TRadioPanel::setOption(const QString &value) { d->FOption = value.trimmed(); }
const QString &TRadioPanel::OptionValues() const { return d->FOptionValues; }
void TRadioPanel::setOptionValues(const QString &value) { d->FOptionValues = value; }

const QString &TRadioPanel::ListName() const
{
    // During an edit the typed name is read back, while FListName keeps the one before.
    return d->FListTyped.Editing() ? d->FListTyped.Typed() : d->FListName;
}

void TRadioPanel::SetFinalAnchors(TAnchorSet value)
{
    // Before SetInPopup the value is only stored, and SetInPopup does not apply it.
    if (d->FInPopup)
        TAnchors::Set(this, value);
    d->FFinalAnchors = value;
}

QColor TRadioPanel::Color() const
{
    return palette().color(QPalette::Window);
}

void TRadioPanel::SetColor(const QColor &value)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, value);
    setPalette(palette);
}

// Only jumpers of exactly the two-pin class take part; derived classes and
// three-pin jumpers keep their state. The event reports a change of the set
// of closed jumpers, not a repeated selection.
void TRadioPanel::SelectJumper(TTwoJumper *jumper)
{
    bool changed = false;
    for (QObject *child : children()) {
        if (typeid(*child) != typeid(TTwoJumper))
            continue;
        auto *member = static_cast<TTwoJumper *>(child);
        // With a null jumper, or one that is not a direct child, no member matches and the whole
        // group opens.
        const bool closed = member == jumper;
        if (member->Closed() != closed)
            changed = true;
        member->SetClosed(closed);
    }
    // Raised after the loop, so listeners find the group complete; moving from one jumper to
    // another changes two but signals once.
    if (changed)
        emit radioChanged(jumper);
}

void TRadioPanel::setList(const QString &name)
{
    if (d->FLoaded && TDesignMode::IsDesigning(this)) {
        d->FListTyped.Type(ListName(), name);
        return;
    }
    d->FListName = name;
    if (d->FLoaded)
        d->Link();
}

QStringList TRadioPanel::FinishReferenceEdits()
{
    if (!d->FListTyped.Editing() || d->FListTyped.Finish<QComboBox>(this, d->FListName))
        return {};
    return {QStringLiteral("List")};
}

// Every form built from a form file starts the panel hidden, as the
// constructor leaves it; on a form being edited it is shown for editing.
void TRadioPanel::Loaded()
{
    d->FLoaded = true;
    if (TDesignMode::IsDesigning(this))
        show();
    d->Link();
}

void TRadioPanelPrivate::Link()
{
    delete FLink;
    if (TDesignMode::IsDesigning(q))
        return;
    if (auto *list = TComponentReferences::FindIn<QComboBox>(q, q, FListName, "List"))
        FLink = new TListJumperLink(q, list);
}

QStringList TRadioPanel::OptionKeys() const
{
    // Empty parts are kept so that positions still match the entries: "rs232,,rs422" gives three
    // keys, with rs422 at index 2.
    QStringList keys = d->FOptionValues.split(u',');
    for (QString &key : keys)
        key = key.trimmed();
    // Splitting an empty text gives one empty key, which would otherwise count as a value for
    // entry 0.
    if (keys.size() == 1 && keys.constFirst().isEmpty())
        keys.clear();
    return keys;
}
