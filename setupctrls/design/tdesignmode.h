#pragma once

#include "setupctrls_export.h"

#include <QString>

class QObject;
class QWidget;

// Whether a component is being designed in a form designer. The designer
// plugin marks what it creates; whatever a marked component creates as its
// child inherits the mark, so popups, panels and windows made while
// designing know it too. Unmarked components take their run-time path.
//
// A form designer also builds its forms' previews from the plugin; those
// run as at run time. The plugin therefore tells which marked widgets sit in
// a form being edited, and where that form's file lies.
class SETUPCTRLS_EXPORT TDesignMode {
public:
    using TEditedCheck = bool (*)(const QWidget *widget);
    using TFolderLookup = QString (*)(const QWidget *widget);

    static void Mark(QObject *component);
    // The component or one of its ancestors carries the mark and, where the
    // plugin tells, the component sits in a form being edited.
    static bool IsDesigning(const QObject *component);
    static void SetEditedCheck(TEditedCheck check);

    // The folder of the form file that holds the component, against which
    // relative paths in the form resolve; empty when unknown.
    static QString FormFolder(const QObject *component);
    static void SetFolderLookup(TFolderLookup lookup);
};
