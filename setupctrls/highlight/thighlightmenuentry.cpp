/*
 * Adds a highlight to the main menu and finds that entry again later. AttachTo keeps the menu bar
 * and calls Add, which makes the type menu if needed and an entry if no equal title is listed.
 * SetCheck and Neighbour then search by type and title, so they also work for a twin that made no
 * entry itself.
 */
#include "thighlightmenuentry_p.h"

#include "tboardhighlight.h"
#include "tcomponentnames_p.h"
#include "thighlightkeys_p.h"
#include "thighlightmenus_p.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

THighlightMenuEntry::THighlightMenuEntry(TBoardHighlight *highlight)
    : FHighlight(highlight)
{
}

THighlightMenuEntry::~THighlightMenuEntry()
{
    // The action belongs to the bar's window and can outlive the highlight, so the raw pointer in
    // its data is cleared. FEntry is null if the window deleted the action first.
    if (FEntry)
        FEntry->setData(QVariant());
}

void THighlightMenuEntry::AttachTo(QMenuBar *menu)
{
    FMenu = menu;
    Add();
}

void THighlightMenuEntry::Add()
{
    if (!FMenu)
        return;
    const THighlightType type = FHighlight->HighlightType();
    QMenu *typeMenu = THighlightMenus::TypeMenu(FMenu, type);
    // A twin was here first: its entry is shared, and FEntry stays null so that this destructor
    // leaves it alone.
    if (typeMenu && THighlightMenus::FindEntry(typeMenu, FHighlight->Title()))
        return;
    if (!typeMenu)
        typeMenu = THighlightMenus::InsertTypeMenu(FMenu, type);
    if (FHighlight->Title().isEmpty())
        return;
    FEntry = Make(THighlightMenus::Owner(FMenu), typeMenu);
    THighlightKeys::OrderByMenu(FHighlight->parentWidget());
}

QAction *THighlightMenuEntry::Make(QObject *owner, QMenu *typeMenu)
{
    // A title without letters leaves no identifier; a bare number is no name.
    const QString &ident = FHighlight->IdentTitle();
    const QString stem = ident.isEmpty() ? QStringLiteral("Item") : ident;
    auto *entry = new QAction(FHighlight->Title(), owner);
    entry->setObjectName(TComponentNames::Unique(owner, stem));
    entry->setCheckable(true);
    entry->setData(QVariant::fromValue<QObject *>(FHighlight));
    TBoardHighlight *highlight = FHighlight;
    // With the highlight as context, Qt drops the connection when it dies, so the captured pointer
    // is not used afterwards.
    QObject::connect(entry, &QAction::triggered, highlight, [highlight, entry] {
        // The check mark shows a pinned popup and only this code sets it:
        // undo the toggle Qt makes before it reports the choice.
        entry->setChecked(!entry->isChecked());
        highlight->MenuItemClick(entry);
    });
    typeMenu->addAction(entry);
    return entry;
}

void THighlightMenuEntry::SetCheck(bool value)
{
    if (!FMenu)
        return;
    if (QAction *entry = THighlightMenus::FindEntry(FMenu, FHighlight->HighlightType(), FHighlight->Title()))
        entry->setChecked(value);
}

QAction *THighlightMenuEntry::Neighbour(int step) const
{
    if (!FMenu)
        return nullptr;
    return THighlightMenus::Neighbour(FMenu, FHighlight->HighlightType(), FHighlight->Title(), step);
}
