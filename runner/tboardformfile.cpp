/*
 * Turns a form's path into a parsed document plus a list of findings, all within the constructor.
 * Reading comes first and can end the work; the class, reference, property and path checks then
 * run over the same DOM document, each adding findings without stopping the next. Two small tables
 * say which properties name other components or files. The path step also edits the document, so
 * the text later serialised for the loader carries absolute paths. Line numbers come from an index
 * built once the form has parsed, which the checks rely on.
 */
#include "tboardformfile.h"

#include "tboardloader.h"
#include "tboundedfile_p.h"
#include "tformprescan.h"
#include "tjpegimage.h"
#include "tjpeglimits_p.h"
#include "tsetupsupporter.h"

#include <QDomElement>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaEnum>
#include <QMetaObject>
#include <QMetaProperty>
#include <stdexcept>

namespace {

// A row matches on the exact class name and property name, so a derived class would need a row of
// its own.
struct TNamedProperty {
    const char *Class;
    const char *Property;
    const char *Kind; // the class of component it names, for references
};

// Properties that hold the object name of another component of the form.
const TNamedProperty References[] = {
    {"TBoardImage", "First", "TBoardHighlight"},
    {"TBoardImage", "Menu", "QMenuBar"},
    {"TBoardHighlight", "RadioPanel", "TRadioPanel"},
    {"TRadioPanel", "List", "QComboBox"},
};

// Properties that hold the path of a file the board needs.
const TNamedProperty Paths[] = {
    {"TBoardImage", "Picture", ""},
    {"TSupporterComponent", "HelpFile", ""},
};

// Copies the node list into a plain list, in document order and at any depth, so callers can use
// range loops and edit text nodes meanwhile.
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

// The elements are shared handles, not copies: a change made through them changes the form's
// document. Row points into a constant table and stays valid for the whole run.
struct TFoundProperty {
    QDomElement Widget;
    QDomElement Property;
    const TNamedProperty *Row;
};

// Each widget with each of its properties that the table names.
template <std::size_t N>
QList<TFoundProperty> PropertiesIn(const QDomDocument &document, const TNamedProperty (&table)[N])
{
    QList<TFoundProperty> found;
    // Results follow the order of the form, not that of the table, so findings come out in reading
    // order.
    for (const QDomElement &widget : ElementsNamed(document, QStringLiteral("widget"))) {
        const QString className = widget.attribute(QStringLiteral("class"));
        for (const QDomElement &property : PropertiesOf(widget)) {
            const QString name = property.attribute(QStringLiteral("name"));
            for (const TNamedProperty &row : table)
                if (className == QLatin1String(row.Class) && name == QLatin1String(row.Property))
                    found.append({widget, property, &row});
        }
    }
    return found;
}

// The value element of a string property, or a null element.
QDomElement StringValue(const QDomElement &property)
{
    return property.firstChildElement(QStringLiteral("string"));
}

QString NameOf(const QDomElement &element)
{
    return element.attribute(QStringLiteral("name"));
}

// Lists an enumeration's key names, for the message that tells the form's writer which values are
// accepted.
QStringList Keys(const QMetaEnum &enumeration)
{
    QStringList keys;
    for (int i = 0; i < enumeration.keyCount(); ++i)
        keys.append(QLatin1String(enumeration.key(i)));
    return keys;
}

// The value element of a property that names a file: a form may give the
// name as a byte string too.
QDomElement FileValue(const QDomElement &property)
{
    const QDomElement value = StringValue(property);
    return value.isNull() ? property.firstChildElement(QStringLiteral("cstring")) : value;
}

} // namespace

// The checks need the document and FLines, which exist only after Read succeeds; hence the early
// return, with the reason already among the findings.
TBoardFormFile::TBoardFormFile(const QString &path, const TBoardLoader &loader)
    : FPath(path)
    , FFolder(QFileInfo(path).absoluteDir())
{
    if (!Read(loader))
        return;
    CheckClasses(loader);
    CheckReferences();
    CheckProperties();
    ResolvePaths();
}

bool TBoardFormFile::HasErrors() const
{
    return std::any_of(FFindings.begin(), FFindings.end(), [](const TFinding &finding) { return finding.IsError(); });
}

// Works on a copy of the finding. FLines is null when reading stopped early, and the line is then
// 0.
TFinding TBoardFormFile::Located(TFinding finding) const
{
    finding.SetFile(FPath);
    finding.SetLine(FLines ? FLines->Of(finding.Object(), finding.Property()) : 0);
    return finding;
}

// Each stage that fails adds one error and returns false. FLines is set only at the very end, so a
// true result means both the document and the line index are ready.
bool TBoardFormFile::Read(const TBoardLoader &loader)
{
    if (!QFile::exists(FPath)) {
        Add(TFinding::Error, QStringLiteral("no such file"));
        return false;
    }
    QByteArray contents;
    try {
        contents = TFormPrescan::Read(FPath, loader.availableLayouts());
    } catch (const std::runtime_error &fault) {
        AddPrescanFault(QString::fromUtf8(fault.what()));
        return false;
    }
    QString message;
    int line = 0, column = 0;
    if (!FDocument.setContent(contents, &message, &line, &column)) {
        // The column has no parameter in Add, so it is set on the finding just appended; nothing
        // may be added between these two lines.
        Add(TFinding::Error, QStringLiteral("malformed XML: %1").arg(message), line);
        FFindings.last().SetColumn(column);
        return false;
    }
    const QDomElement root = FDocument.documentElement();
    if (root.tagName() != QLatin1String("ui") || root.firstChildElement(QStringLiteral("widget")).isNull()) {
        Add(TFinding::Error, QStringLiteral("not a Qt Designer form: no <ui> element with a <widget>"));
        return false;
    }
    // Built from the same bytes that were parsed, so that the lines found agree with the document.
    FLines = std::make_unique<TFormLines>(contents);
    return true;
}

// The pre-scan writes "FILE:LINE: error: what" or "FILE: what": the same
// finding, with its line where it has one.
void TBoardFormFile::AddPrescanFault(const QString &fault)
{
    QString rest = fault.startsWith(FPath + QLatin1Char(':')) ? fault.mid(FPath.size() + 1) : fault;
    static const QRegularExpression located(QStringLiteral("^(\\d+): error: (.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = located.match(rest);
    if (match.hasMatch())
        Add(TFinding::Error, match.captured(2), match.captured(1).toInt());
    else
        Add(TFinding::Error, rest.trimmed());
}

// The null property element gives an empty property name, so the finding is placed by the widget
// alone.
void TBoardFormFile::CheckClasses(const TBoardLoader &loader)
{
    for (const QDomElement &widget : ElementsNamed(FDocument, QStringLiteral("widget"))) {
        const QString className = widget.attribute(QStringLiteral("class"));
        if (!loader.Knows(className))
            Add(TFinding::Error, widget, QDomElement(),
                QStringLiteral("unknown class %1 (widget %2): neither a Qt widget nor a board component")
                    .arg(className, NameOf(widget)));
    }
}

void TBoardFormFile::CheckReferences()
{
    // Maps each object name to its class. A repeated name keeps the last entry, and actions go in
    // after widgets, so an action wins over a widget of the same name.
    QHash<QString, QString> classes;
    for (const QDomElement &element : ElementsNamed(FDocument, QStringLiteral("widget")))
        classes.insert(NameOf(element), element.attribute(QStringLiteral("class")));
    for (const QDomElement &element : ElementsNamed(FDocument, QStringLiteral("action")))
        classes.insert(NameOf(element), QStringLiteral("QAction"));
    for (const auto &[widget, property, row] : PropertiesIn(FDocument, References)) {
        const QString target = StringValue(property).text();
        const QString where = NameOf(widget) + QLatin1Char('.') + NameOf(property);
        // An empty reference means that nothing is linked, which is allowed.
        if (target.isEmpty())
            continue;
        // The kind is compared by exact class name: a RadioPanel reference to a QComboBox is an
        // error, since its row wants a TRadioPanel.
        if (!classes.contains(target))
            Add(TFinding::Error, widget, property,
                QStringLiteral("%1 names %2, but the form has no such component").arg(where, target));
        else if (classes.value(target) != QLatin1String(row->Kind))
            Add(TFinding::Error, widget, property,
                QStringLiteral("%1 names %2, a %3, but wants a %4")
                    .arg(where, target, classes.value(target), QLatin1String(row->Kind)));
    }
}

void TBoardFormFile::CheckProperties()
{
    for (const QDomElement &widget : ElementsNamed(FDocument, QStringLiteral("widget"))) {
        const QMetaObject *meta = TBoardLoader::ComponentClass(widget.attribute(QStringLiteral("class")));
        // Qt's own widgets have no entry among the component classes, so their properties are not
        // checked here.
        if (!meta)
            continue;
        for (const QDomElement &property : PropertiesOf(widget)) {
            const QString name = NameOf(property);
            // The index covers inherited properties too, so those a component takes from QWidget
            // are accepted.
            if (meta->indexOfProperty(name.toLatin1().constData()) < 0)
                Add(TFinding::Warning, widget, property,
                    QStringLiteral("%1 has no property %2; it is passed over")
                        .arg(QLatin1String(meta->className()), name));
            else
                CheckValue(meta, widget, property);
        }
    }
}

// An enumeration value the component does not know would leave the
// property at its default without a word.
void TBoardFormFile::CheckValue(const QMetaObject *meta, const QDomElement &widget, const QDomElement &property)
{
    const QMetaProperty target = meta->property(meta->indexOfProperty(NameOf(property).toLatin1().constData()));
    const QDomElement value = property.firstChildElement(QStringLiteral("enum"));
    // Only a value written as an enum element is compared with the keys; other forms of value pass
    // unchecked.
    if (!target.isEnumType() || value.isNull())
        return;
    // Keeps the part after the last "::", so both "Qt::AlignLeft" and "AlignLeft" give
    // "AlignLeft". keyToValue returns -1 for a key it does not know.
    const QString key = value.text().trimmed().section(QStringLiteral("::"), -1);
    if (target.enumerator().keyToValue(key.toLatin1().constData()) >= 0)
        return;
    Add(TFinding::Error, widget, property,
        QStringLiteral("%1.%2: unknown value %3; it takes %4")
            .arg(NameOf(widget), NameOf(property), value.text().trimmed(),
                 Keys(target.enumerator()).join(QStringLiteral(", "))));
}

// Checks each named file and then writes its absolute path into the form. An empty path is passed
// over, and a refused file keeps the path it had.
void TBoardFormFile::ResolvePaths()
{
    for (const auto &[widget, property, row] : PropertiesIn(FDocument, Paths)) {
        QDomElement value = FileValue(property);
        if (value.text().isEmpty())
            continue;
        const QString file = Resolved(value.text());
        try {
            // The size limit depends on the property: Picture takes the one for JPEG files, the
            // other path property the one for help files.
            TBoundedFile::Check(file, NameOf(property) == QLatin1String("Picture") ? TJpegLimits::MaxFileBytes
                                                                                  : TSetupSupporter::MaxHelpFileBytes);
        } catch (const TBoundedFile::TRefused &refused) {
            Add(TFinding::Error, widget, property,
                QStringLiteral("%1.%2: cannot read %3 (%4): %5")
                    .arg(NameOf(widget), NameOf(property), value.text(), file, refused.Reason));
            continue;
        }
        // Must come before the text is replaced, so that the message quotes the path as the form
        // has it.
        if (widget.attribute(QStringLiteral("class")) == QLatin1String("TBoardImage"))
            CheckPhotograph(widget, property, file);
        // Every child goes first, so the element ends up with exactly one text node. As value
        // shares its node with FDocument, Contents() then returns the new path.
        while (value.hasChildNodes())
            value.removeChild(value.firstChild());
        value.appendChild(FDocument.createTextNode(file));
    }
}

// The picture panel shows what libjpeg decodes; anything else leaves the
// board blank or torn.
void TBoardFormFile::CheckPhotograph(const QDomElement &widget, const QDomElement &property, const QString &file)
{
    // The decoded image is dropped; what counts is whether loading throws.
    try {
        TJpegImage::LoadFromFile(file);
    } catch (const std::exception &error) {
        Add(TFinding::Error, widget, property,
            QStringLiteral("%1.%2: %3: %4")
                .arg(NameOf(widget), NameOf(property), StringValue(property).text(), QString::fromUtf8(error.what())));
    }
}

// A relative path is taken from the form's folder. A compiled program's
// form names its files by resource path; its resource file lies beside it
// and lists them relative to its own folder, so a resource the runner does
// not hold is looked for there.
QString TBoardFormFile::Resolved(const QString &path) const
{
    // With the form in /boards, ":/img/a.jpg" becomes "/boards/img/a.jpg" unless the runner holds
    // that resource. A plain "../a.jpg" becomes "/a.jpg", and an absolute path keeps its place.
    if (path.startsWith(QLatin1String(":/")))
        return QFile::exists(path) ? path : FFolder.absoluteFilePath(path.mid(2));
    return QDir::cleanPath(FFolder.absoluteFilePath(path));
}

void TBoardFormFile::Add(TFinding::TSeverity severity, const QString &message, int line)
{
    TFinding finding;
    finding.SetSeverity(severity);
    finding.SetMessage(message);
    finding.SetFile(FPath);
    finding.SetLine(line);
    FFindings.append(finding);
}

// Reads FLines without a null test, so it may be called only after Read has succeeded.
void TBoardFormFile::Add(TFinding::TSeverity severity, const QDomElement &widget, const QDomElement &property,
                         const QString &message)
{
    Add(severity, message, FLines->Of(NameOf(widget), NameOf(property)));
    FFindings.last().SetObject(NameOf(widget));
    FFindings.last().SetProperty(NameOf(property));
}
