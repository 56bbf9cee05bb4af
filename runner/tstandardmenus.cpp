/*
 * Puts the File and Help menus on a window's menu bar and connects their commands. Add asks Menu
 * for each menu and Entry for each command; both first look for the caption, translated or in
 * English, and create only what is missing. Add should run once for a window, since a second run
 * would find the same entries and connect them again.
 */
#include "tstandardmenus.h"

#include "tsheetcommands_p.h"
#include "tsetupsupporter.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// A form's own menus and entries are taken over whether its maker
// translated them or not.
QString TStandardMenus::Translated(const char *english)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or the captions stay English.
    return QCoreApplication::translate("TStandardMenus", english);
}

void TStandardMenus::Add(QMainWindow &window, TSetupSupporter *supporter)
{
    QMenuBar *bar = window.menuBar();
    QMenu *file = Menu(bar, QT_TRANSLATE_NOOP("TStandardMenus", "&File"), "FileMenu", true);
    QAction *exit = Entry(file, QT_TRANSLATE_NOOP("TStandardMenus", "&Exit"), "Exit");
    // The window is also the context object, so the connection ends with it and the captured
    // reference is not used afterwards.
    QObject::connect(exit, &QAction::triggered, &window, [&window] { window.close(); });
    TSheetCommands::Add(window, *file, exit);
    if (!supporter)
        return;
    QMenu *help = Menu(bar, QT_TRANSLATE_NOOP("TStandardMenus", "&Help"), "HelpMenu", false);
    // The supporter builds its windows at the first idle moment; a command
    // that comes before then has nothing to show.
    QObject::connect(
        Entry(help, QT_TRANSLATE_NOOP("TStandardMenus", "H&ow to use this program"), "Howtousethisprogram"),
        &QAction::triggered, supporter, &TSetupSupporter::ShowHelp);
    QObject::connect(Entry(help, QT_TRANSLATE_NOOP("TStandardMenus", "&Technical Support"), "TechnicalSupport"),
                     &QAction::triggered, supporter, &TSetupSupporter::ShowTechSupport);
}

QMenu *TStandardMenus::Menu(QMenuBar *bar, const char *english, const char *objectName, bool first)
{
    const QString caption = Translated(english);
    for (QAction *entry : bar->actions())
        if (entry->menu()
            && (SameCaption(entry->text(), caption) || SameCaption(entry->text(), QLatin1String(english))))
            return entry->menu();
    // The menu bar does not take ownership of a menu, so the window is made its parent. On an
    // empty bar value(0) is null, and insertMenu then appends.
    auto *menu = new QMenu(caption, bar->window());
    menu->setObjectName(QLatin1String(objectName));
    if (first)
        bar->insertMenu(bar->actions().value(0), menu);
    else
        bar->addMenu(menu);
    return menu;
}

QAction *TStandardMenus::Entry(QMenu *menu, const char *english, const char *objectName)
{
    const QString caption = Translated(english);
    for (QAction *entry : menu->actions())
        if (SameCaption(entry->text(), caption) || SameCaption(entry->text(), QLatin1String(english)))
            return entry;
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(QLatin1String(objectName));
    return entry;
}

bool TStandardMenus::SameCaption(const QString &text, const QString &caption)
{
    // Works on copies, as remove() changes its string; "E&xit" and "&exit" both match "&Exit".
    return QString(text).remove(QLatin1Char('&')).compare(QString(caption).remove(QLatin1Char('&')),
                                                          Qt::CaseInsensitive) == 0;
}
