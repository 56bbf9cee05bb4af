#pragma once

class QMainWindow;
class QMenu;
class QMenuBar;
class QAction;
class QString;
class TSetupSupporter;

// The menus every board program has, added to what the form's menu bar
// holds: "&File" with the fitting sheet's print and export commands above
// "&Exit", and, when a supporter is placed, "&Help"
// with the help and technical-support windows. A menu or entry the maker
// put in the form is kept where it is; one with a standard caption (the
// ampersand and the case aside) is the standard one and gets its command.
// File stands first and Help last, so that the highlights' menus come in
// between.
class TStandardMenus {
public:
    static void Add(QMainWindow &window, TSetupSupporter *supporter);

private:
    static QString Translated(const char *english);
    static QMenu *Menu(QMenuBar *bar, const char *english, const char *objectName, bool first);
    static QAction *Entry(QMenu *menu, const char *english, const char *objectName);
    static bool SameCaption(const QString &text, const QString &caption);
};
