#include "tstandardmenus.h"

#include "thelpform_p.h"
#include "tsheetcommands_p.h"
#include "tsetupsupporter.h"
#include "ttechform_p.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

void TStandardMenus::Add(QMainWindow &window, TSetupSupporter *supporter)
{
    QMenuBar *bar = window.menuBar();
    QMenu *file = Menu(bar, QStringLiteral("&File"), true);
    QAction *exit = Entry(file, QStringLiteral("&Exit"), "Exit");
    QObject::connect(exit, &QAction::triggered, &window, [&window] { window.close(); });
    TSheetCommands::Add(window, *file, exit);
    if (!supporter)
        return;
    QMenu *help = Menu(bar, QStringLiteral("&Help"), false);
    // The supporter builds its windows at the first idle moment; a command
    // that comes before then has nothing to show.
    QObject::connect(Entry(help, QStringLiteral("H&ow to use this program"), "Howtousethisprogram"),
                     &QAction::triggered, supporter, [supporter] {
                         if (THelpForm *form = supporter->HelpForm())
                             form->ShowForm();
                     });
    QObject::connect(Entry(help, QStringLiteral("&Technical Support"), "TechnicalSupport"),
                     &QAction::triggered, supporter, [supporter] {
                         if (TTechForm *form = supporter->TechForm())
                             form->ShowForm();
                     });
}

QMenu *TStandardMenus::Menu(QMenuBar *bar, const QString &caption, bool first)
{
    for (QAction *entry : bar->actions())
        if (entry->menu() && SameCaption(entry->text(), caption))
            return entry->menu();
    auto *menu = new QMenu(caption, bar->window());
    menu->setObjectName(QString(caption).remove(QLatin1Char('&')) + QStringLiteral("Menu"));
    if (first)
        bar->insertMenu(bar->actions().value(0), menu);
    else
        bar->addMenu(menu);
    return menu;
}

QAction *TStandardMenus::Entry(QMenu *menu, const QString &caption, const char *objectName)
{
    for (QAction *entry : menu->actions())
        if (SameCaption(entry->text(), caption))
            return entry;
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(QLatin1String(objectName));
    return entry;
}

bool TStandardMenus::SameCaption(const QString &text, const QString &caption)
{
    return QString(text).remove(QLatin1Char('&')).compare(QString(caption).remove(QLatin1Char('&')),
                                                          Qt::CaseInsensitive) == 0;
}
