/*
 * Tells whether a component is being edited in a form designer and which folder its form lies in.
 * The mark is found by walking up the parents, while the two callbacks are shared by the whole
 * process and are asked about the nearest widget, since a component need not be a widget itself.
 */
#include "tdesignmode.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

namespace {

// Kept as a dynamic property: it dies with the object, and the form
// designer hides properties of this prefix from its property editor.
constexpr char DesignMark[] = "_q_setupctrls_designing";

TDesignMode::TEditedCheck EditedCheck = nullptr;
TDesignMode::TFolderLookup FolderLookup = nullptr;

bool Marked(const QObject *component)
{
    for (const QObject *object = component; object; object = object->parent())
        if (object->property(DesignMark).toBool())
            return true;
    return false;
}

const QWidget *NearestWidget(const QObject *component)
{
    for (const QObject *object = component; object; object = object->parent())
        if (object->isWidgetType())
            return static_cast<const QWidget *>(object);
    return nullptr;
}

} // namespace

void TDesignMode::Mark(QObject *component)
{
    component->setProperty(DesignMark, true);
}

bool TDesignMode::IsDesigning(const QObject *component)
{
    if (!Marked(component))
        return false;
    const QWidget *widget = NearestWidget(component);
    // Without a check the mark alone decides; with one, a component that has no widget at or above
    // it does not count as being designed.
    return !EditedCheck || (widget && EditedCheck(widget));
}

void TDesignMode::SetEditedCheck(TEditedCheck check)
{
    EditedCheck = check;
}

QString TDesignMode::FormFolder(const QObject *component)
{
    const QWidget *widget = NearestWidget(component);
    // The mark is enough here; EditedCheck is not asked.
    return FolderLookup && widget && Marked(component) ? FolderLookup(widget) : QString();
}

void TDesignMode::SetFolderLookup(TFolderLookup lookup)
{
    FolderLookup = lookup;
}
