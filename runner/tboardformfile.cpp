#include "tboardformfile.h"

#include "tboardloader.h"
#include "tboundedfile.h"
#include "tformprescan.h"
#include "tjpeglimits.h"
#include "tsetupsupporter.h"

#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QSet>
#include <stdexcept>

namespace {

struct TNamedProperty {
    const char *Class;
    const char *Property;
};

// Properties that hold the object name of another component of the form.
const TNamedProperty References[] = {
    {"TBoardImage", "First"},
    {"TBoardImage", "Menu"},
    {"TBoardHighlight", "RadioPanel"},
    {"TRadioPanel", "List"},
};

// Properties that hold the path of a file the board needs.
const TNamedProperty Paths[] = {
    {"TBoardImage", "Picture"},
    {"TSupporterComponent", "HelpFile"},
};

QList<QDomElement> ElementsNamed(const QDomDocument &document, const QString &tag)
{
    QList<QDomElement> elements;
    const QDomNodeList nodes = document.elementsByTagName(tag);
    for (int i = 0; i < nodes.count(); ++i)
        elements.append(nodes.at(i).toElement());
    return elements;
}

// The widget's own properties, not those of its children.
QList<QDomElement> PropertiesOf(const QDomElement &widget)
{
    QList<QDomElement> properties;
    for (QDomElement property = widget.firstChildElement(QStringLiteral("property")); !property.isNull();
         property = property.nextSiblingElement(QStringLiteral("property")))
        properties.append(property);
    return properties;
}

// Each widget with each of its properties that the table names.
template <std::size_t N>
QList<std::pair<QDomElement, QDomElement>> PropertiesIn(const QDomDocument &document,
                                                        const TNamedProperty (&table)[N])
{
    QList<std::pair<QDomElement, QDomElement>> found;
    for (const QDomElement &widget : ElementsNamed(document, QStringLiteral("widget"))) {
        const QString className = widget.attribute(QStringLiteral("class"));
        for (const QDomElement &property : PropertiesOf(widget)) {
            const QString name = property.attribute(QStringLiteral("name"));
            for (const TNamedProperty &row : table)
                if (className == QLatin1String(row.Class) && name == QLatin1String(row.Property))
                    found.append({widget, property});
        }
    }
    return found;
}

// The value element of a string property, or a null element.
QDomElement StringValue(const QDomElement &property)
{
    return property.firstChildElement(QStringLiteral("string"));
}

// The value element of a property that names a file: a form may give the
// name as a byte string too.
QDomElement FileValue(const QDomElement &property)
{
    const QDomElement value = StringValue(property);
    return value.isNull() ? property.firstChildElement(QStringLiteral("cstring")) : value;
}

} // namespace

TBoardFormFile::TBoardFormFile(const QString &path, const TBoardLoader &loader)
    : FPath(path)
    , FFolder(QFileInfo(path).absoluteDir())
{
    Read(loader);
    CheckClasses(loader);
    CheckReferences();
    CheckProperties();
    ResolvePaths();
}

void TBoardFormFile::Read(const TBoardLoader &loader)
{
    if (!QFile::exists(FPath))
        Fail(QStringLiteral("no such file"));
    const QByteArray contents = TFormPrescan::Read(FPath, loader.availableLayouts());
    QString message;
    int line = 0, column = 0;
    if (!FDocument.setContent(contents, &message, &line, &column))
        throw std::runtime_error(
            QStringLiteral("%1:%2:%3: malformed XML: %4").arg(FPath).arg(line).arg(column).arg(message).toStdString());
    const QDomElement root = FDocument.documentElement();
    if (root.tagName() != QLatin1String("ui") || root.firstChildElement(QStringLiteral("widget")).isNull())
        Fail(QStringLiteral("not a Qt Designer form: no <ui> element with a <widget>"));
}

void TBoardFormFile::CheckClasses(const TBoardLoader &loader) const
{
    for (const QDomElement &widget : ElementsNamed(FDocument, QStringLiteral("widget"))) {
        const QString className = widget.attribute(QStringLiteral("class"));
        if (!loader.Knows(className))
            Fail(widget, QStringLiteral("unknown class %1 (widget %2): neither a Qt widget nor a board component")
                             .arg(className, widget.attribute(QStringLiteral("name"))));
    }
}

void TBoardFormFile::CheckReferences() const
{
    QSet<QString> names;
    for (const QString &tag : {QStringLiteral("widget"), QStringLiteral("action")})
        for (const QDomElement &element : ElementsNamed(FDocument, tag))
            names.insert(element.attribute(QStringLiteral("name")));
    for (const auto &[widget, property] : PropertiesIn(FDocument, References)) {
        const QString target = StringValue(property).text();
        if (!target.isEmpty() && !names.contains(target))
            Fail(property, QStringLiteral("%1.%2 names %3, but the form has no such component")
                               .arg(widget.attribute(QStringLiteral("name")),
                                    property.attribute(QStringLiteral("name")), target));
    }
}

void TBoardFormFile::CheckProperties()
{
    for (const QDomElement &widget : ElementsNamed(FDocument, QStringLiteral("widget"))) {
        const QMetaObject *meta = TBoardLoader::ComponentClass(widget.attribute(QStringLiteral("class")));
        if (!meta)
            continue;
        for (const QDomElement &property : PropertiesOf(widget)) {
            const QString name = property.attribute(QStringLiteral("name"));
            if (meta->indexOfProperty(name.toLatin1().constData()) < 0)
                FWarnings.append(Where(property) + QStringLiteral(": %1 has no property %2; it is passed over")
                                                      .arg(QLatin1String(meta->className()), name));
        }
    }
}

void TBoardFormFile::ResolvePaths()
{
    for (const auto &[widget, property] : PropertiesIn(FDocument, Paths)) {
        QDomElement value = FileValue(property);
        if (value.text().isEmpty())
            continue;
        const QString file = Resolved(value.text());
        try {
            TBoundedFile::Check(file, property.attribute(QStringLiteral("name")) == QLatin1String("Picture")
                                          ? TJpegLimits::MaxFileBytes
                                          : TSetupSupporter::MaxHelpFileBytes);
        } catch (const TBoundedFile::TRefused &refused) {
            Fail(property, QStringLiteral("%1.%2: cannot read %3 (%4): %5")
                               .arg(widget.attribute(QStringLiteral("name")),
                                    property.attribute(QStringLiteral("name")), value.text(), file, refused.Reason));
        }
        while (value.hasChildNodes())
            value.removeChild(value.firstChild());
        value.appendChild(FDocument.createTextNode(file));
    }
}

// A relative path is taken from the form's folder. A compiled program's
// form names its files by resource path; its resource file lies beside it
// and lists them relative to its own folder, so a resource the runner does
// not hold is looked for there.
QString TBoardFormFile::Resolved(const QString &path) const
{
    if (path.startsWith(QLatin1String(":/")))
        return QFile::exists(path) ? path : FFolder.absoluteFilePath(path.mid(2));
    return QDir::cleanPath(FFolder.absoluteFilePath(path));
}

QString TBoardFormFile::Where(const QDomElement &element) const
{
    return QStringLiteral("%1:%2").arg(FPath).arg(element.lineNumber());
}

void TBoardFormFile::Fail(const QString &message) const
{
    throw std::runtime_error((FPath + QStringLiteral(": ") + message).toStdString());
}

void TBoardFormFile::Fail(const QDomElement &where, const QString &message) const
{
    throw std::runtime_error((Where(where) + QStringLiteral(": ") + message).toStdString());
}
