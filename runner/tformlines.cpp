/*
 * Walks the XML once and notes the first line of widgets, actions and their direct properties in
 * two hashes, which Of then reads. Two stacks follow the nesting: one holds the open tags, the
 * other the names of the open widgets and actions. Together they tell which object a property
 * belongs to.
 */
#include "tformlines.h"

#include <QList>
#include <QXmlStreamReader>

namespace {

bool IsObject(QStringView tag)
{
    return tag == QLatin1String("widget") || tag == QLatin1String("action");
}

} // namespace

// The reader's line at a start tag is the line the tag ends on, which for
// a form as Qt Designer writes it is the line it begins on.
TFormLines::TFormLines(const QByteArray &contents)
{
    QXmlStreamReader reader(contents);
    QList<QString> tags;
    QList<QString> objects;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (IsObject(reader.name()) && !objects.isEmpty())
                objects.removeLast();
            if (!tags.isEmpty())
                tags.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const int line = int(reader.lineNumber());
        const QString name = reader.attributes().value(QLatin1String("name")).toString();
        if (IsObject(reader.name())) {
            objects.append(name);
            if (!FObjects.contains(name))
                FObjects.insert(name, line);
        } else if (reader.name() == QLatin1String("property") && !tags.isEmpty() && IsObject(tags.constLast())) {
            // The parent tag is a widget or action here, so its name is on top of objects, which
            // cannot be empty.
            const QPair<QString, QString> key(objects.constLast(), name);
            if (!FProperties.contains(key))
                FProperties.insert(key, line);
        }
        // Pushed after the tests above, which need the parent on top.
        tags.append(reader.name().toString());
    }
}

int TFormLines::Of(const QString &object, const QString &property) const
{
    // A missing key yields 0, so an unset property falls back to its object's line.
    if (!property.isEmpty())
        if (const int line = FProperties.value({object, property}); line > 0)
            return line;
    return FObjects.value(object);
}
