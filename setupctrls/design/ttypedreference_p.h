#pragma once

#include <QObject>
#include <QString>

// A component reference typed in a form designer's property editor, which
// writes the property at every keystroke. While a component is designed
// the text is only kept until the edit is finished, so that no prefix of a
// name is looked up, warned of or stored. The finished name stays when it
// is empty or names a component of the wanted kind; otherwise the name the
// reference had before the edit comes back.
class TTypedReference {
public:
    // Goes on with the edit, or starts it with `current` as the name before.
    void Type(const QString &current, const QString &typed)
    {
        if (!FEditing)
            FBefore = current;
        FEditing = true;
        FTyped = typed;
    }
    bool Editing() const { return FEditing; }
    const QString &Typed() const { return FTyped; }
    // The name the reference had when the edit began.
    const QString &Before() const { return FBefore; }

    // Ends the edit and sets `name` to the name to keep, looked up among the
    // descendants of `scope`; false when the typed name was refused.
    template <typename T>
    bool Finish(const QObject *scope, QString &name)
    {
        FEditing = false;
        const bool kept = FTyped.isEmpty() || scope->findChild<T *>(FTyped);
        name = kept ? FTyped : FBefore;
        return kept;
    }

    // Ends the edit of a text that names no component: `value` becomes the
    // typed text when it is kept, else the text before the edit.
    void End(bool keep, QString &value)
    {
        FEditing = false;
        value = keep ? FTyped : FBefore;
    }

private:
    bool FEditing = false;
    QString FBefore;
    QString FTyped;
};
