#pragma once

class QAbstractButton;
class QListWidget;
class QWidget;

// One calibration entry: three variables of the host, each holding a
// control. The supporter reads a variable anew at every use, so the entry
// follows whatever control the variable holds at that moment; a variable
// that holds no control is passed over. The entry owns neither the
// variables nor the controls.
struct TCalibEntry {
    QListWidget **Readout = nullptr;     // a line per channel
    QAbstractButton **Button = nullptr;  // given back its start state
    QWidget **HideControl = nullptr;     // hidden at the start of every pass
};
