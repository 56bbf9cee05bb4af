#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QScreen;

// The scale at which a Wayland compositor shows an output, which may be a
// fraction. Qt 6.4 hears only the whole scale that wl_output rounds it up to
// (2 for 1.5) and keeps the output's mode to itself, so a window sized for
// the screen's device pixels from Qt's figures comes out too large. The
// compositor tells the real figures to any client: a small connection of our
// own reads each output's mode in device pixels (wl_output) and its size in
// logical pixels (xdg-output), whose ratio is the scale.
class TWaylandOutputScale {
public:
    // What the compositor tells of one output.
    struct TOutput {
        QString Name;
        QSize Mode;          // the current mode, in device pixels, before the transform
        int Transform = 0;   // wl_output's transform: odd values turn it a quarter
        QRect Logical;       // where it stands and how large, in logical pixels
    };

    // Device pixels per logical pixel of an output whose current mode is
    // `mode`, turned by `transform`, and `logical` in the compositor's
    // coordinates; 0 when a size is missing.
    static double FromSizes(QSize mode, int transform, QSize logical);
    // The index in `outputs` of the output that shows a screen of `name`
    // at `geometry`: the one at that very place, else the one of that name,
    // else the only one there is; -1 when none fits.
    static int Match(const QList<TOutput> &outputs, const QString &name, const QRect &geometry);
    // Device pixels per logical pixel on `screen`: natively on Wayland as the
    // compositor shows it, where it tells; otherwise, and wherever anything
    // is missing, Qt's device pixel ratio.
    static double Of(const QScreen *screen);

private:
    // The compositor's outputs, none when there is no compositor to ask or
    // it does not tell outputs' logical sizes.
    static QList<TOutput> AskCompositor();
};
