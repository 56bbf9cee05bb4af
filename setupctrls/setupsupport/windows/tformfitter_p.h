#pragma once

class QWidget;

// Fits a window built in code to its controls once: the visible controls'
// bounding box moves to the client origin and the client area takes the
// box's size. Nothing keeps the fit afterwards.
class TFormFitter {
public:
    static void FitToControls(QWidget *form);
};
