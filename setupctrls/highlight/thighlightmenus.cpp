/*
 * Finds and builds the type menus by comparing translated captions, with no record kept between
 * calls. A new menu gets the bar's window as owner and its place from the type's successor list.
 * Entry lookups all come down to walking the bar, then the matching menu, until the caption fits.
 */
#include "thighlightmenus_p.h"

#include "tcheckmarkmenustyle_p.h"
#include "tcomponentnames_p.h"

#include <QMenu>
#include <QMenuBar>

QObject *THighlightMenus::Owner(const QMenuBar *bar)
{
    return bar->window();
}

QMenu *THighlightMenus::TypeMenu(const QMenuBar *bar, THighlightType type)
{
    const QString caption = THighlightTypes::MenuCaption(type);
    for (QAction *entry : bar->actions())
        if (entry->text() == caption)
            return entry->menu();
    return nullptr;
}

QMenu *THighlightMenus::InsertTypeMenu(QMenuBar *bar, THighlightType type)
{
    QObject *owner = Owner(bar);
    auto *menu = new QMenu(THighlightTypes::MenuCaption(type), qobject_cast<QWidget *>(owner));
    menu->setObjectName(TComponentNames::Unique(owner, THighlightTypes::MenuStem(type)));
    TCheckMarkMenuStyle::Apply(menu);
    const QStringList successors = THighlightTypes::MenuSuccessors(type);
    QAction *before = nullptr;
    // For "&Settings" in a bar of "&File", "&Options", "&Help", the first hit in bar order is
    // "&Options", so the menu lands between "&File" and "&Options".
    for (QAction *entry : bar->actions())
        if (successors.contains(entry->text())) {
            before = entry;
            break;
        }
    // A null `before` appends the menu at the end.
    bar->insertMenu(before, menu);
    return menu;
}

QAction *THighlightMenus::FindEntry(const QMenu *menu, const QString &caption)
{
    for (QAction *entry : menu->actions())
        if (entry->text() == caption)
            return entry;
    return nullptr;
}

QAction *THighlightMenus::FindEntry(const QMenuBar *bar, THighlightType type, const QString &caption)
{
    return Neighbour(bar, type, caption, 0);
}

THighlightMenus::TPlace THighlightMenus::Place(const QMenuBar *bar, THighlightType type,
                                               const QString &caption)
{
    const QString typeCaption = THighlightTypes::MenuCaption(type);
    for (QAction *top : bar->actions()) {
        const QMenu *menu = top->menu();
        // Unlike TypeMenu, the search goes on past an entry without a submenu and past a type menu
        // that lacks the caption.
        if (top->text() != typeCaption || !menu)
            continue;
        const QList<QAction *> entries = menu->actions();
        for (qsizetype j = 0; j < entries.size(); ++j)
            if (entries[j]->text() == caption)
                return {int(j), int(entries.size())};
    }
    return {};
}

QAction *THighlightMenus::Neighbour(const QMenuBar *bar, THighlightType type,
                                    const QString &caption, int step)
{
    const QString typeCaption = THighlightTypes::MenuCaption(type);
    for (QAction *top : bar->actions()) {
        const QMenu *menu = top->menu();
        if (top->text() != typeCaption || !menu)
            continue;
        const QList<QAction *> entries = menu->actions();
        const auto count = entries.size();
        // The remainder keeps the sign of a negative step, hence the added count: from entry 0 of
        // 3 with step -1, -1 % 3 is -1, plus 3 is 2, the last entry. Step 0 gives the entry
        // itself, which FindEntry relies on.
        for (qsizetype j = 0; j < count; ++j)
            if (entries[j]->text() == caption)
                return entries[((j + step) % count + count) % count];
    }
    return nullptr;
}
