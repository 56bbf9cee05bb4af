#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Raises one message box after another, one for each row it is given, and
// prints to standard output what each box shows on screen and what it gave
// back, so that a test outside can press the boxes' buttons and check them.
// A row is a set of message-box style flags ("0x21") raised through
// TMessageBox, or "error": an error thrown at the next idle moment, which the
// application's standard error report shows. Quits once the last box closed.
class TBoxRun : public QObject {
    Q_OBJECT
public:
    explicit TBoxRun(const QStringList &rows);

private:
    void Tick();
    void StartRow(const QString &row);
    void ReportOpenBox();
    void RaiseBox(unsigned flags);

    QStringList FRows;
    int FRow = 0;              // number of the row started last, from 1
    bool FWaiting = false;     // that row's box has not closed yet
    bool FBoxReported = false; // that row's box has been on screen
    QPointer<QMessageBox> FBox; // and this is it, until it is destroyed
    QTimer FTimer;
};
