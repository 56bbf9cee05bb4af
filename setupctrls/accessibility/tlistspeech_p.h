#pragma once

#include <QObject>
#include <QString>

class QComboBox;

// Tells assistive technology of every new entry of a list on an option
// panel, however it came (a pick, an arrow key, a jumper of its group):
// while the list has the focus as a change of its text, which a screen
// reader speaks; while another control of its window has it (the jumper
// that switched the mode), through TSpokenNotice as "RS-422 selected".
class TListSpeech : public QObject {
    Q_OBJECT
public:
    // Starts watching `list`; a list is watched once.
    static void Watch(QComboBox *list);

private:
    explicit TListSpeech(QComboBox *list);
    void EntryChanged();

    QComboBox *FList;
    QString FSpoken; // the entry assistive technology last heard of
};
