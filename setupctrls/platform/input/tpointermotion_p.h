#pragma once

#include <QObject>
#include <QPoint>

// Where the pointer last moved, pressed or released over one of the
// program's widgets. An enter notification at that very place did not come
// from the pointer moving: a window above the widget closed or moved away.
class TPointerMotion : public QObject {
    Q_OBJECT
public:
    // Starts watching the application's mouse events; later calls do nothing.
    static void Watch();
    // True when the pointer has not moved since the last mouse event that a
    // widget received, and that event was at `global`.
    static bool RestsAt(QPoint global);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TPointerMotion(QObject *parent);

    static TPointerMotion *FInstance;
    bool FKnown = false;
    QPoint FLastGlobal;
};
