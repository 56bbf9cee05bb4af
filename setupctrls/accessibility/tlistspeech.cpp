/*
 * Remembers the entry last told for one list and reports a change only when the text differs.
 */
#include "tlistspeech_p.h"

#include "tspokennotice_p.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>

TListSpeech::TListSpeech(QComboBox *list)
    : QObject(list)
    , FList(list)
    , FSpoken(list->currentText())
{
    // The list is parent and sender, so the watcher goes with it and FList does not outlive it.
    connect(list, &QComboBox::currentIndexChanged, this, &TListSpeech::EntryChanged);
}

void TListSpeech::Watch(QComboBox *list)
{
    if (!list->findChild<TListSpeech *>(QString(), Qt::FindDirectChildrenOnly))
        new TListSpeech(list);
}

void TListSpeech::EntryChanged()
{
    const QString entry = FList->currentText();
    // The index can move between two entries of equal text; nothing is told then.
    if (entry == FSpoken)
        return;
    // Only the new text is told: a screen reader would announce the old
    // one's going as "selection deleted".
    QAccessibleTextInsertEvent inserted(FList, 0, entry);
    FSpoken = entry;
    QAccessible::updateAccessibility(&inserted);
    const QWidget *focused = QApplication::focusWidget();
    if (focused && focused != FList && focused->window() == FList->window() && FList->isVisible())
        TSpokenNotice::Say(FList->window(), tr("%1 selected").arg(entry));
}
