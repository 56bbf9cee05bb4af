#include "tdesignmode.h"

#include <QObject>
#include <QVariant>

namespace {

// Kept as a dynamic property: it dies with the object, and the form
// designer hides properties of this prefix from its property editor.
constexpr char DesignMark[] = "_q_setupctrls_designing";

} // namespace

void TDesignMode::Mark(QObject *component)
{
    component->setProperty(DesignMark, true);
}

bool TDesignMode::IsDesigning(const QObject *component)
{
    for (const QObject *object = component; object; object = object->parent())
        if (object->property(DesignMark).toBool())
            return true;
    return false;
}
