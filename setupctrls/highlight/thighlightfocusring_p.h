#pragma once

#include <QWidget>

// The dotted ring over a focused circle, shown once the keyboard is in use:
// a child that lets the pointer through and paints nothing but the ring, so
// the circle's own drawing stays exactly as it is.
class THighlightFocusRing : public QWidget {
    Q_OBJECT
public:
    explicit THighlightFocusRing(QWidget *circle);

protected:
    void paintEvent(QPaintEvent *event) override;
};
