#pragma once

class QObject;

// Whether a component is being designed in a form designer. The designer
// plugin marks what it creates; whatever a marked component creates as its
// child inherits the mark, so popups, panels and windows made while
// designing know it too. Unmarked components take their run-time path.
class TDesignMode {
public:
    static void Mark(QObject *component);
    // The component or one of its ancestors carries the mark.
    static bool IsDesigning(const QObject *component);
};
