/*
 * Calls Loaded() by name on the components that declare it, at once for a form's descendants or
 * queued for one component.
 */
#include "tformloading.h"

#include <QMetaObject>
#include <QObject>

namespace {

constexpr char LoadedSignature[] = "Loaded()";

bool TakesPart(const QObject *component)
{
    // Asking first matters because invokeMethod logs a warning for an object without the method.
    return component->metaObject()->indexOfMethod(LoadedSignature) >= 0;
}

} // namespace

void TFormLoading::Finish(QObject *form)
{
    for (QObject *component : form->findChildren<QObject *>())
        if (TakesPart(component))
            QMetaObject::invokeMethod(component, "Loaded", Qt::DirectConnection);
}

void TFormLoading::FinishLater(QObject *component)
{
    if (TakesPart(component))
        QMetaObject::invokeMethod(component, "Loaded", Qt::QueuedConnection);
}
