#pragma once

#include "setupctrls_export.h"

class QObject;

// The step after a whole form has been built (by uic's setupUi, a
// QUiLoader or the form designer): every component that holds references
// to others by name resolves them now, when all of them exist. A component
// takes part by declaring an invokable Loaded().
class SETUPCTRLS_EXPORT TFormLoading {
public:
    // Runs Loaded() on every descendant of `form`, in creation order.
    static void Finish(QObject *form);
    // Runs Loaded() on `component` once control returns to the event loop,
    // for a designer that builds a form without telling its components.
    static void FinishLater(QObject *component);
};
