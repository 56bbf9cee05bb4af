#include "tconnectionpolicy.h"

#include <QStringList>

namespace {

// Slots of Qt's widgets that change what is shown or chosen and nothing
// that the board holds on to.
const char *const SafeSlots[] = {
    "show", "hide", "setVisible", "setHidden", "setEnabled", "setDisabled", "setFocus",
    "update", "repaint", "raise", "lower", "close", "clear", "setCurrentIndex",
    "setChecked", "toggle", "click", "animateClick", "setText", "setValue", "setNum",
    "selectAll",
};

// Signals raised while an object is being taken apart.
const char *const RefusedSignals[] = {"destroyed", "objectNameChanged"};

QString SafeList()
{
    QStringList names;
    for (const char *name : SafeSlots)
        names.append(QLatin1String(name));
    return names.join(QStringLiteral(", "));
}

} // namespace

QString TConnectionPolicy::Refusal(const QString &signal, const QString &slot)
{
    for (const char *name : RefusedSignals)
        if (Name(signal) == QLatin1String(name))
            return QStringLiteral("a connection from the signal %1 is refused").arg(signal);
    for (const char *name : SafeSlots)
        if (Name(slot) == QLatin1String(name))
            return QString();
    return QStringLiteral("a connection to %1 is refused; a form may connect only to %2").arg(slot, SafeList());
}

QString TConnectionPolicy::Name(const QString &signature)
{
    return signature.left(signature.indexOf(QLatin1Char('('))).trimmed();
}
