#pragma once

#include <QString>
#include <QWidget>

// References between components as a form stores them: the object name of
// the component referred to, looked up in the window that holds the
// referring component once the whole form exists.
class TComponentReferences {
public:
    // The component named `name`, or null: for an empty name silently, for
    // a name that no component of type T carries with one line on standard
    // error naming both components.
    template <typename T>
    static T *Find(const QWidget *referrer, const QString &name, const char *property)
    {
        return FindIn<T>(referrer->window(), referrer, name, property);
    }
    // The same, looked up among the descendants of `scope` only.
    template <typename T>
    static T *FindIn(const QObject *scope, const QWidget *referrer, const QString &name, const char *property)
    {
        if (name.isEmpty())
            return nullptr;
        T *found = scope->findChild<T *>(name);
        if (!found)
            ReportUnknown(referrer, name, property);
        return found;
    }

private:
    static void ReportUnknown(const QWidget *referrer, const QString &name, const char *property);
};
