#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the paint events a shown widget receives, to tell a repaint from
// none. Settle() lets the paints already asked for happen and starts again
// from zero.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget &widget) : FWidget(widget) { widget.installEventFilter(this); }
    ~TPaintCounter() override { FWidget.removeEventFilter(this); }

    int Paints() const { return FPaints; }

    void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        FPaints = 0;
    }

    // Runs the paints that are due and tells how many there were.
    int PaintsAfterEvents()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return FPaints;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &FWidget && event->type() == QEvent::Paint)
            ++FPaints;
        return false;
    }

private:
    QWidget &FWidget;
    int FPaints = 0;
};
