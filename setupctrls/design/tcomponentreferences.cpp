/*
 * Logs that a name stored in a form matched no component.
 */
#include "tcomponentreferences_p.h"

#include <QDebug>

void TComponentReferences::ReportUnknown(const QWidget *referrer, const QString &name,
                                         const char *property)
{
    // The marker %2 stands twice, so three arguments fill four places.
    qWarning().noquote() << QStringLiteral("%1: %2 names %3, but the form has no such component; %2 stays empty")
                                .arg(referrer->objectName(), QLatin1String(property), name);
}
