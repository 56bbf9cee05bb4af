/*
 * Streams a form's XML and throws at the first limit passed, giving back the checked bytes if none
 * is. Read loads the file under a size bound and hands it to Scan, which passes opening tags to
 * Start and closing ones to End. Start pushes onto FOpen and FProperties, Scan gathers characters
 * in FText, and End pops the element and judges its text. Values are therefore checked at their
 * closing tag, while the property they belong to is still on the stack.
 */
#include "tformprescan.h"

#include "tboundedfile_p.h"
#include "tconnectionpolicy.h"
#include "tlinkedfiles.h"

#include <QFileInfo>
#include <stdexcept>

namespace {

bool Is(const QString &name, const char *tag)
{
    return name == QLatin1String(tag);
}

// The elements whose text is a position, a size or a font size.
bool IsCoordinate(const QString &element)
{
    return Is(element, "x") || Is(element, "y");
}

bool IsSide(const QString &element)
{
    return Is(element, "width") || Is(element, "height");
}

} // namespace

QByteArray TFormPrescan::Read(const QString &path, const QStringList &layouts)
{
    QByteArray contents;
    try {
        contents = TBoundedFile::Read(path, MaxFormBytes);
    } catch (const TBoundedFile::TRefused &refused) {
        // No line number here, since nothing has been parsed yet.
        throw std::runtime_error(QStringLiteral("%1: cannot be read: %2").arg(path, refused.Reason).toStdString());
    }
    TFormPrescan scan(path, layouts);
    scan.Scan(contents);
    return contents;
}

TFormPrescan::TFormPrescan(const QString &path, const QStringList &layouts)
    : FPath(path)
    , FFolder(QFileInfo(path).absoluteDir())
    , FLayouts(layouts)
{
}

// A malformed form is left for the full read, which says where; the scan
// only stops at the point its limits are passed.
void TFormPrescan::Scan(const QByteArray &contents)
{
    FReader.addData(contents);
    // atEnd() also turns true on a parse error, so a malformed form ends the loop without an
    // exception.
    while (!FReader.atEnd()) {
        switch (FReader.readNext()) {
        case QXmlStreamReader::DTD:
            // Fail throws, so this case cannot run on into the next. Entities are declared in a
            // DTD, so refusing it also keeps short text from expanding into a huge one.
            Fail(QStringLiteral("a form has no document type declaration"));
        case QXmlStreamReader::StartElement:
            Start();
            break;
        case QXmlStreamReader::Characters:
            // Tested before the append, so FText never grows past the limit: with 65000 characters
            // held, 536 more are taken and 537 are refused.
            if (FText.size() + FReader.text().size() > MaxTextLength)
                Fail(QStringLiteral("a text longer than %1 characters").arg(MaxTextLength));
            FText.append(FReader.text());
            break;
        case QXmlStreamReader::EndElement:
            End();
            break;
        default:
            break;
        }
    }
}

void TFormPrescan::Start()
{
    const QString name = FReader.name().toString();
    if (FOpen.size() >= MaxElementDepth)
        Fail(QStringLiteral("elements nested more than %1 deep").arg(MaxElementDepth));
    // The count lives in the parent's entry of FOpen, so each list starts from zero, and a root
    // element has no parent to count in. It must come before the append below, which may move the
    // entries.
    if (!FOpen.isEmpty() && (Is(name, "item") || Is(name, "string")))
        Count(FOpen.last().Items, MaxItems, QStringLiteral("items in one list"));
    const QXmlStreamAttributes attributes = FReader.attributes();
    if (Is(name, "widget")) {
        // FWidgets only grows over the whole form, while End lowers FWidgetDepth again, so
        // siblings add to the total but not to the depth.
        Count(FWidgets, MaxWidgets, QStringLiteral("widgets"));
        if (++FWidgetDepth > MaxWidgetDepth)
            Fail(QStringLiteral("widgets nested more than %1 deep").arg(MaxWidgetDepth));
    } else if (Is(name, "layout")) {
        const QString layout = attributes.value(QLatin1String("class")).toString();
        if (!FLayouts.contains(layout))
            Fail(QStringLiteral("unknown layout class %1; the loader makes %2").arg(layout, FLayouts.join(QStringLiteral(", "))));
    } else if (Is(name, "property")) {
        // Pushed even when the name is missing, because End removes one entry for every closing
        // property.
        FProperties.append(attributes.value(QLatin1String("name")).toString());
    } else if (Is(name, "connection")) {
        // Keeps a connection that lacks a signal or slot from being judged by the previous one's.
        FSignal.clear();
        FSlot.clear();
    }
    FOpen.append({name, 0});
    FText.clear();
}

void TFormPrescan::End()
{
    // The reader reports an end only for a start it has reported, so FOpen is not empty here.
    const QString name = FOpen.takeLast().Name;
    CheckNumber(name, FText);
    CheckFiles(name, FText);
    if (Is(name, "widget"))
        --FWidgetDepth;
    else if (Is(name, "property"))
        FProperties.removeLast();
    else if (Is(name, "signal"))
        FSignal = FText.trimmed();
    else if (Is(name, "slot")) {
        FSlot = FText.trimmed();
        // The policy is applied at the connection's closing tag, by which time the reader has
        // moved past the slot's line.
        FSlotLine = FReader.lineNumber();
    } else if (Is(name, "connection"))
        CheckConnection();
    FText.clear();
}

// A geometry near the largest integer overflows the arithmetic of
// rectangles, and a large one is paid for in pixels by every component
// that draws itself off screen. A maximum size is Qt's own limit and is
// left alone.
void TFormPrescan::CheckNumber(const QString &element, const QString &text)
{
    const QString property = FProperties.isEmpty() ? QString() : FProperties.last();
    const bool coordinate = IsCoordinate(element);
    const bool side = IsSide(element) && !Is(property, "maximumSize");
    const bool points = Is(element, "pointsize") || Is(element, "pixelsize");
    if (!coordinate && !side && !points)
        return;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Only a position may be negative, and both ends are allowed: 5000 passes as an x but not as a
    // width. Empty text fails the conversion and is refused.
    const qlonglong low = coordinate ? -MaxCoordinate : 0;
    const qlonglong high = coordinate ? MaxCoordinate : side ? MaxSide : MaxPointSize;
    if (!ok || value < low || value > high)
        Fail(QStringLiteral("%1 %2 of %3 is not a number from %4 to %5")
                 .arg(element, text.trimmed().left(40), property)
                 .arg(low)
                 .arg(high));
}

void TFormPrescan::CheckFiles(const QString &element, const QString &text)
{
    const QString property = FProperties.isEmpty() ? QString() : FProperties.last();
    for (const QString &file : TLinkedFiles::In(element, property, text, FFolder)) {
        if (!QFileInfo::exists(file))
            continue; // Qt passes over a file that is not there
        try {
            TBoundedFile::Check(file, MaxLinkedFileBytes);
        } catch (const std::exception &error) {
            Fail(QStringLiteral("%1 names a file Qt would read: %2").arg(property, QString::fromUtf8(error.what())));
        }
    }
}

void TFormPrescan::CheckConnection()
{
    const QString refusal = TConnectionPolicy::Refusal(FSignal, FSlot);
    if (refusal.isEmpty())
        return;
    throw std::runtime_error(QStringLiteral("%1:%2: error: %3").arg(FPath).arg(FSlotLine).arg(refusal).toStdString());
}

int TFormPrescan::Count(int &counter, int limit, const QString &what)
{
    // Raised before the comparison, so the limit itself is allowed: widget 2000 passes and widget
    // 2001 throws.
    if (++counter > limit)
        Fail(QStringLiteral("more than %1 %2").arg(limit).arg(what));
    return counter;
}

void TFormPrescan::Fail(const QString &message) const
{
    throw std::runtime_error(
        QStringLiteral("%1:%2: error: %3").arg(FPath).arg(FReader.lineNumber()).arg(message).toStdString());
}
