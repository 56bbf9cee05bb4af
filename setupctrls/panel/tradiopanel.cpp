#include "tradiopanel.h"
#include "tcomponentreferences.h"
#include "tdesignmode.h"
#include "tlistaccessible.h"
#include "tlistjumperlink.h"
#include "tpanellabelaccessible.h"
#include "tradiopanelaccessible.h"
#include "ttwojumper.h"

#include <QAccessible>
#include <QComboBox>
#include <typeinfo>

TRadioPanel::TRadioPanel(QWidget *parent)
    : QWidget(parent)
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

void TRadioPanel::SetFinalAnchors(TAnchorSet value)
{
    if (FInPopup)
        TAnchors::Set(this, value);
    FFinalAnchors = value;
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
        const bool closed = member == jumper;
        if (member->Closed() != closed)
            changed = true;
        member->SetClosed(closed);
    }
    if (changed)
        emit radioChanged(jumper);
}

void TRadioPanel::setList(const QString &name)
{
    if (FLoaded && TDesignMode::IsDesigning(this)) {
        FListTyped.Type(ListName(), name);
        return;
    }
    FListName = name;
    if (FLoaded)
        Link();
}

QStringList TRadioPanel::FinishReferenceEdits()
{
    if (!FListTyped.Editing() || FListTyped.Finish<QComboBox>(this, FListName))
        return {};
    return {QStringLiteral("List")};
}

// Every form built from a form file starts the panel hidden, as the
// constructor leaves it; on a form being edited it is shown for editing.
void TRadioPanel::Loaded()
{
    FLoaded = true;
    if (TDesignMode::IsDesigning(this))
        show();
    Link();
}

void TRadioPanel::Link()
{
    delete FLink;
    if (TDesignMode::IsDesigning(this))
        return;
    if (auto *list = TComponentReferences::FindIn<QComboBox>(this, this, FListName, "List"))
        FLink = new TListJumperLink(this, list);
}

QStringList TRadioPanel::OptionKeys() const
{
    QStringList keys = FOptionValues.split(u',');
    for (QString &key : keys)
        key = key.trimmed();
    if (keys.size() == 1 && keys.constFirst().isEmpty())
        keys.clear();
    return keys;
}
