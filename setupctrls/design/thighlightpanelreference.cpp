#include "thighlightpanelreference_p.h"

#include "tboardhighlight.h"
#include "tboardhighlight_p.h"
#include "tcomponentreferences_p.h"
#include "tdesignmode.h"
#include "thighlighttwins_p.h"
#include "thighlighttypes.h"
#include "tmessagebox_p.h"
#include "tradiopanel.h"

#include <QDebug>
#include <QGuiApplication>

THighlightPanelReference::THighlightPanelReference(TBoardHighlight *highlight)
    : FHighlight(highlight)
{
}

void THighlightPanelReference::Set(TRadioPanel *panel)
{
    if (panel == FPanel)
        return;
    // The popup takes the panel in as its child: a panel that holds the
    // highlight itself would end up inside its own popup.
    if (panel && panel->isAncestorOf(FHighlight)) {
        qWarning().noquote() << QStringLiteral("%1: RadioPanel %2 holds the highlight itself; it is not linked")
                                    .arg(FHighlight->objectName(), panel->objectName());
        return;
    }
    if (panel) {
        if (const TBoardHighlight *owner = THighlightTwins::PanelOwner(FHighlight, panel)) {
            if (TDesignMode::IsDesigning(FHighlight->parentWidget()))
                ReportTaken(panel, owner);
            return;
        }
    }
    FPanel = panel;
    if (panel && FLoaded && TDesignMode::IsDesigning(FHighlight))
        OfferTwins(panel);
}

void THighlightPanelReference::ReportTaken(const TRadioPanel *panel, const TBoardHighlight *owner) const
{
    TMessageBox::Show(QStringLiteral("%1 has already been assigned to %2 (title \"%3\", %4). Circles share a panel "
                                     "only when they have one title and type; %5 has the title \"%6\", %7.")
                          .arg(panel->objectName(), owner->objectName(), owner->Title(),
                               THighlightTypes::KindName(owner->HighlightType()), FHighlight->objectName(),
                               FHighlight->Title(), THighlightTypes::KindName(FHighlight->HighlightType())),
                      QGuiApplication::applicationDisplayName(), MB_OK | MB_ICONERROR);
}

void THighlightPanelReference::OfferTwins(TRadioPanel *panel)
{
    THighlightTwins::ForOthers(FHighlight, [this, panel](TBoardHighlight *twin) {
        if (twin->RadioPanel() == panel)
            return;
        const QString question = FHighlight->objectName()
            + QStringLiteral("'s RadioPanel property changed. Synchronize linked component ")
            + twin->objectName() + QStringLiteral("?");
        if (TMessageBox::Show(question, QGuiApplication::applicationDisplayName(),
                              MB_YESNO | MB_ICONQUESTION)
            == IDYES)
            TBoardHighlightPrivate::Of(*twin).FPanelReference.Link(panel);
    });
}

QString THighlightPanelReference::Name() const
{
    if (FTyped.Editing())
        return FTyped.Typed();
    return FPanel ? FPanel->objectName() : FName;
}

void THighlightPanelReference::SetName(const QString &name)
{
    if (FLoaded && TDesignMode::IsDesigning(FHighlight)) {
        FTyped.Type(Name(), name);
        return;
    }
    FName = name;
    if (FLoaded)
        Set(TComponentReferences::Find<TRadioPanel>(FHighlight, name, "RadioPanel"));
}

// A highlight that the form names no panel keeps what code gave it.
void THighlightPanelReference::Loaded()
{
    if (!FName.isEmpty())
        Set(TComponentReferences::Find<TRadioPanel>(FHighlight, FName, "RadioPanel"));
    FLoaded = true;
}

// A name that names no panel, or a panel that another highlight has, is
// refused (the latter with its error box) and the text goes back to the
// panel the highlight keeps; an empty name takes the panel away.
bool THighlightPanelReference::FinishEdit()
{
    if (!FTyped.Editing())
        return true;
    const QString before = FTyped.Before();
    if (!FTyped.Finish<TRadioPanel>(FHighlight->window(), FName))
        return false;
    TRadioPanel *named = FName.isEmpty() ? nullptr : FHighlight->window()->findChild<TRadioPanel *>(FName);
    Set(named);
    if (FPanel == named)
        return true;
    FName = before;
    return false;
}
