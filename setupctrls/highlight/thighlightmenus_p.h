#pragma once

#include "thighlighttypes.h"

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

// The type menus in a menu bar ("&Settings", "&Calibration", "&Options")
// and their entries, found by their captions as exact texts.
class THighlightMenus {
public:
    // Who owns (and names) what is added to the bar: its window.
    static QObject *Owner(const QMenuBar *bar);
    // The first top-level menu with the type's caption, or null.
    static QMenu *TypeMenu(const QMenuBar *bar, THighlightType type);
    // A new type menu, inserted before the first top-level entry that must
    // follow it, or at the end. Its unchecked entries show no check box.
    static QMenu *InsertTypeMenu(QMenuBar *bar, THighlightType type);
    static QAction *FindEntry(const QMenu *menu, const QString &caption);
    // The first entry with `caption` in any of the type's menus, or null.
    static QAction *FindEntry(const QMenuBar *bar, THighlightType type, const QString &caption);
    // The entry `step` places after the one with `caption` in its type menu,
    // wrapping around at both ends; null when there is no such entry.
    static QAction *Neighbour(const QMenuBar *bar, THighlightType type, const QString &caption,
                              int step);
    // Where the entry with `caption` stands in its type menu, from 0, and
    // how many entries that menu has; a count of 0 when there is none.
    struct TPlace {
        int Index = 0;
        int Count = 0;
    };
    static TPlace Place(const QMenuBar *bar, THighlightType type, const QString &caption);
};
