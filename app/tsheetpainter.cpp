/*
 * Draws a finished layout with one QPainter, part by part from heading to footer. Places arrive in
 * millimetres and pass through the Device overloads just before each drawing call, while font
 * sizes stay in points, which Qt scales by the resolution itself. The parts share the painter's
 * pen, brush, font and render hints, so each sets what it needs before drawing and cannot rely on
 * what an earlier part left behind. Running text goes through PaintParagraphs, which measures with
 * ParagraphsHeight first and shrinks the text where it must.
 */
#include "tsheetpainter.h"

#include "thighlightlooks.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

const QColor Ink(0x20, 0x20, 0x20);
const QColor Muted(0x60, 0x60, 0x60);
const QColor Rule(0xB0, 0xB0, 0xB0);
const QColor HeaderBand(0xFF, 0xF7, 0xD0);

constexpr double NumberDiameter = 6.5; // millimetres
constexpr double ThinLine = 0.3;
// Tested before each reduction, so the last step may end a little below it.
constexpr double SmallestTextScale = 0.5;

} // namespace

TSheetPainter::TSheetPainter(QPainter &painter, double dotsPerInch)
    : FPainter(painter)
    , FDotsPerInch(dotsPerInch)
{
}

void TSheetPainter::Paint(const TFittingSheet &sheet, const TSheetLayout &layout)
{
    // Paired with the restore at the end, so the caller gets its painter back with its own pen,
    // brush, font and hints.
    FPainter.save();
    PaintHeading(sheet, layout.Heading());
    PaintPhotograph(sheet, layout);
    PaintSummary(sheet, layout.Summary());
    for (qsizetype i = 0; i < sheet.Blocks.size(); ++i)
        PaintBlock(sheet.Blocks[i], int(i), layout);
    PaintFooter(sheet, layout.Footer());
    FPainter.restore();
}

double TSheetPainter::Device(double millimetres) const
{
    // At 1200 dots per inch, 25.4 mm become 1200 units and a line of 0.3 mm about 14.
    return millimetres * FDotsPerInch / TSheetLayout::MillimetresPerInch;
}

QRectF TSheetPainter::Device(const QRectF &millimetres) const
{
    return QRectF(Device(millimetres.topLeft()), QSizeF(Device(millimetres.width()), Device(millimetres.height())));
}

QPointF TSheetPainter::Device(const QPointF &millimetres) const
{
    return QPointF(Device(millimetres.x()), Device(millimetres.y()));
}

QFont TSheetPainter::Font(double points, bool bold) const
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // Without ligatures the page's text reads back and searches as typed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void TSheetPainter::PaintHeading(const TFittingSheet &sheet, const QRectF &place)
{
    FPainter.setPen(Ink);
    FPainter.setFont(Font(20, true));
    // Title, date and the line of instructions share one rectangle and are kept apart by alignment
    // alone: top left, top right and bottom left.
    FPainter.drawText(Device(place), Qt::AlignLeft | Qt::AlignTop,
                      sheet.BoardName + QStringLiteral(" Jumper Fitting Sheet"));
    FPainter.setFont(Font(12, true));
    FPainter.drawText(Device(place), Qt::AlignRight | Qt::AlignTop, sheet.Date.toString(Qt::ISODate));
    FPainter.setPen(Muted);
    FPainter.setFont(Font(9));
    // Raised by 2 mm to stay clear of the line drawn along the bottom edge.
    FPainter.drawText(Device(place.adjusted(0, 0, 0, -2)), Qt::AlignLeft | Qt::AlignBottom,
                      sheet.CompanyName + ' ' + sheet.BoardName
                          + QStringLiteral(": fit the jumpers as drawn. The numbers on the photograph "
                                           "match the sections below."));
    FPainter.setPen(QPen(Ink, Device(0.5)));
    FPainter.drawLine(Device(place.bottomLeft()), Device(place.bottomRight()));
}

void TSheetPainter::PaintPhotograph(const TFittingSheet &sheet, const TSheetLayout &layout)
{
    if (sheet.Photograph.isNull())
        return;
    const double inches = layout.Photograph().width() / TSheetLayout::MillimetresPerInch;
    // Rounded up so that the print resolution is reached, and at least 1 so that a large
    // photograph is not reduced. For 600 pixels across 90 mm (3.54 inches), 1063 pixels are
    // wanted; 1.77 becomes 2, and the image has 1200.
    const int enlargement = std::max(1, int(std::ceil(PhotographDotsPerInch * inches / sheet.Photograph.width())));
    FPainter.setRenderHint(QPainter::SmoothPixmapTransform);
    FPainter.drawImage(Device(layout.Photograph()), PhotographWithRings(sheet, enlargement));
    FPainter.setPen(QPen(Ink, Device(ThinLine)));
    // An inherited brush would fill the frame and hide the photograph just drawn.
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawRect(Device(layout.Photograph()));
    // Outlines and numbers are drawn on the page over the image, not into it, so they have to
    // follow it.
    PaintInformationOutlines(sheet, layout);
    PaintCircleNumbers(sheet, layout);
}

// The settings rings in their normal look, computed as the circles compute
// it but over the enlarged photograph, so the ring is as fine as the print.
QImage TSheetPainter::PhotographWithRings(const TFittingSheet &sheet, int enlargement) const
{
    QImage photograph = sheet.Photograph
                            .scaled(sheet.Photograph.size() * enlargement, Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    for (const TFittingSheet::TCircle &circle : sheet.Circles) {
        // Block 0 marks a circle that belongs to no jumper block; PaintInformationOutlines draws
        // these instead.
        if (circle.Block == 0)
            continue;
        const QRectF place(circle.Place.topLeft() * enlargement, circle.Place.size() * enlargement);
        // The scaled place is widened to whole pixels and then cut to the image, so a circle
        // reaching over the edge never copies from outside it.
        const QRect pixels = place.toAlignedRect() & photograph.rect();
        // A separate copy is tinted and then put back. Where circles overlap, the later one
        // therefore tints what the earlier one left.
        QImage look = photograph.copy(pixels);
        THighlightLooks::TintRing(look, look.width() - 1, look.height() - 1, circle.NormalBlend,
                                  circle.Tint, false);
        // The temporary painter ends with this statement, so no painter is active on the image
        // when the next round copies from it or when it is returned.
        QPainter(&photograph).drawImage(pixels.topLeft(), look);
    }
    return photograph;
}

void TSheetPainter::PaintInformationOutlines(const TFittingSheet &sheet, const TSheetLayout &layout)
{
    FPainter.setRenderHint(QPainter::Antialiasing);
    FPainter.setBrush(Qt::NoBrush);
    for (const TFittingSheet::TCircle &circle : sheet.Circles) {
        if (circle.Block != 0)
            continue;
        FPainter.setPen(QPen(TColors::ToQColor(circle.Tint), Device(0.4)));
        // PhotographPlace converts from the original photograph's pixels, so the enlargement used
        // for the rings must not be applied here.
        FPainter.drawEllipse(Device(layout.PhotographPlace(circle.Place)));
    }
}

// Each number stands left of its circle, or right of it where the
// photograph's edge leaves no room.
void TSheetPainter::PaintCircleNumbers(const TFittingSheet &sheet, const TSheetLayout &layout)
{
    const double radius = NumberDiameter / 2;
    for (const TFittingSheet::TCircle &circle : sheet.Circles) {
        if (circle.Block == 0)
            continue;
        const QRectF place = layout.PhotographPlace(circle.Place);
        // The disc keeps 0.5 mm from the circle, which puts its centre 3.75 mm and its far edge 7
        // mm to the left. With the photograph's edge at 0, a circle starting at 10 mm leaves room;
        // one starting at 5 mm would put the disc at -2 mm, so the number moves to the right side.
        QPointF centre(place.left() - radius - 0.5, place.center().y());
        if (centre.x() - radius < layout.Photograph().left())
            centre.setX(place.right() + radius + 0.5);
        PaintNumber(centre, circle.Block, NumberDiameter);
    }
}

void TSheetPainter::PaintNumber(QPointF centre, int number, double diameter)
{
    const QRectF disc(centre - QPointF(diameter / 2, diameter / 2), QSizeF(diameter, diameter));
    FPainter.setRenderHint(QPainter::Antialiasing);
    FPainter.setPen(QPen(Qt::black, Device(ThinLine)));
    FPainter.setBrush(QColor(0xFF, 0xE0, 0x00));
    FPainter.drawEllipse(Device(disc));
    // The factor turns millimetres into points: 6.5 mm give 10.4 points, about 3.7 mm, so the
    // digits take a little over half of the disc. They are drawn with the black pen of the
    // outline, which stays set afterwards; callers choose their own pen again.
    FPainter.setFont(Font(diameter * 1.6, true));
    FPainter.drawText(Device(disc), Qt::AlignCenter, QString::number(number));
}

void TSheetPainter::PaintSummary(const TFittingSheet &sheet, const QRectF &place)
{
    FPainter.setPen(Ink);
    FPainter.setFont(Font(12, true));
    FPainter.drawText(Device(place), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Settings to fit"));
    // Starts below the heading line, which is drawn from the top of the same rectangle.
    double top = place.top() + 9;
    for (const TFittingSheet::TBlock &block : sheet.Blocks) {
        PaintNumber(QPointF(place.left() + NumberDiameter / 2, top + NumberDiameter / 2), block.Number,
                    NumberDiameter);
        // Each entry may use all the height that is left, so its text shrinks only when the
        // summary as a whole runs out of room.
        const QRectF text(place.left() + NumberDiameter + 3, top, place.width() - NumberDiameter - 3,
                          place.bottom() - top);
        QList<TParagraph> lines{{block.Title, 11, true}, {block.Choice, 11}};
        for (const QString &option : block.Options)
            lines.append({option, 10});
        PaintParagraphs(lines, text);
        // Measured at full size and with the same width as the drawing above, so that the next
        // number starts 6 mm below the text.
        top += ParagraphsHeight(lines, 1, text.width()) + 6;
    }
    const QRectF key(place.left(), top + 2, place.width(), place.bottom() - top - 2);
    PaintParagraphs({{QStringLiteral("Numbered yellow rings: jumper blocks, drawn below as they must "
                                     "be fitted. Dark red marks a fitted jumper."),
                      8.5, false, Muted},
                     {QStringLiteral("Blue outlines: connectors, to find your way on the board."), 8.5,
                      false, Muted}},
                    key);
}

void TSheetPainter::PaintBlock(const TFittingSheet::TBlock &block, int index, const TSheetLayout &layout)
{
    const TSheetLayout::TBlockPlaces &places = layout.Blocks()[index];
    FPainter.setRenderHint(QPainter::Antialiasing);
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(HeaderBand);
    // The band takes the frame's full width, whereas Header is inset and only positions the number
    // and the title. It is painted before the frame so that the frame's line stays visible on top.
    FPainter.drawRect(Device(QRectF(places.Frame.topLeft(), QSizeF(places.Frame.width(), places.Header.height()))));
    FPainter.setPen(QPen(Rule, Device(ThinLine)));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawRect(Device(places.Frame));

    const double radius = NumberDiameter / 2;
    PaintNumber(QPointF(places.Header.left() + radius, places.Header.center().y()), block.Number, NumberDiameter);
    const QRectF title = places.Header.adjusted(NumberDiameter + 3, 0, 0, 0);
    // PaintNumber has changed pen and font, so both are set again for the title.
    FPainter.setPen(Ink);
    FPainter.setFont(Font(13, true));
    FPainter.drawText(Device(title), Qt::AlignLeft | Qt::AlignVCenter, block.Title);
    FPainter.drawText(Device(title), Qt::AlignRight | Qt::AlignVCenter, block.Choice);

    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(block.Background);
    // The background reaches 1 mm beyond the drawing on each side. It must come before the
    // drawings and captions, which it would otherwise cover.
    FPainter.drawRect(Device(places.Drawing.adjusted(-1, -1, 1, 1)));
    PaintDrawings(block, index, layout);
    PaintCaptions(block, index, layout);
    PaintBlockText(block, places.Text);
}

// Pixel art stays pixel art: each screen pixel becomes a square of image
// pixels, and the page gets the image without smoothing or lossy packing.
void TSheetPainter::PaintDrawings(const TFittingSheet::TBlock &block, int index, const TSheetLayout &layout)
{
    // Scale 1 gives 600 / 96 = 6.25, rounded up to 7; scale 2 gives 12.5, rounded up to 13. A
    // fraction would make some panel pixels wider than others.
    const int enlargement = int(std::ceil(DrawingDotsPerInch * layout.PixelScale()
                                          / TSheetLayout::ScreenPixelsPerInch));
    // Keeps the two hints below from reaching the parts painted later.
    FPainter.save();
    FPainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    FPainter.setRenderHint(QPainter::LosslessImageRendering);
    for (const TFittingSheet::TDrawing &drawing : block.Drawings) {
        // The fast transformation repeats pixels without blending, so at 7 each one becomes an
        // even 7 x 7 square.
        const QImage enlarged = drawing.Picture.scaled(drawing.Picture.size() * enlargement,
                                                       Qt::IgnoreAspectRatio, Qt::FastTransformation);
        FPainter.drawImage(Device(layout.PanelPlace(index, drawing.Place)), enlarged);
    }
    FPainter.restore();
}

void TSheetPainter::PaintCaptions(const TFittingSheet::TBlock &block, int index, const TSheetLayout &layout)
{
    FPainter.setPen(Ink);
    for (const TFittingSheet::TCaption &caption : block.Captions) {
        QFont font = caption.Font;
        // A font set in points reports a pixel size of -1, so its size is converted at 96 pixels
        // per inch: 9 points are 12 pixels.
        const double pixels = font.pixelSize() > 0 ? font.pixelSize()
                                                   : font.pointSizeF() * TSheetLayout::ScreenPixelsPerInch / 72;
        // Set in points because a pixel size would count printer dots and come out tiny. 12 panel
        // pixels at scale 2 become 18 points, growing with the drawing.
        font.setPointSizeF(pixels * layout.PixelScale() * 72 / TSheetLayout::ScreenPixelsPerInch);
        FPainter.setFont(font);
        FPainter.drawText(Device(layout.PanelPlace(index, caption.Place)), int(caption.Alignment | Qt::AlignTop),
                          caption.Text);
    }
}

void TSheetPainter::PaintBlockText(const TFittingSheet::TBlock &block, const QRectF &place)
{
    // One list for all the block's text, so that options, description and notes shrink by the same
    // factor.
    QList<TParagraph> paragraphs;
    for (const QString &option : block.Options)
        paragraphs.append({option, 11, true});
    paragraphs.append({block.Description, 10});
    for (const TFittingSheet::TBlock::TNote &note : block.Notes)
        paragraphs.append({note.Text, 10, note.Bold});
    PaintParagraphs(paragraphs, place);
}

void TSheetPainter::PaintFooter(const TFittingSheet &sheet, const QRectF &place)
{
    FPainter.setPen(QPen(Rule, Device(ThinLine)));
    FPainter.drawLine(Device(place.topLeft()), Device(place.topRight()));
    const double versionWidth = 40;
    // Leaves the rightmost 40 mm to the version text, so that long support lines wrap before
    // reaching it.
    const QRectF support = place.adjusted(0, 2, -versionWidth, 0);
    PaintParagraphs({{QStringLiteral("Technical support"), 8, true}, {sheet.SupportText, 7, false, Muted}},
                    support);
    FPainter.setPen(Muted);
    FPainter.setFont(Font(8));
    FPainter.drawText(Device(place.adjusted(place.width() - versionWidth, 2, 0, 0)),
                      Qt::AlignRight | Qt::AlignTop,
                      sheet.BoardName + QStringLiteral(" Settings Program\nversion ") + sheet.Version);
}

void TSheetPainter::PaintParagraphs(const QList<TParagraph> &paragraphs, const QRectF &place)
{
    double scale = 1;
    // Reduces by 8 percent a step until the text fits. After nine steps the scale is about 0.47
    // and the loop ends even if the text is still too high, so 11 points never fall below about
    // 5.2.
    while (scale > SmallestTextScale && ParagraphsHeight(paragraphs, scale, place.width()) > place.height())
        scale *= 0.92;
    double top = place.top();
    for (const TParagraph &paragraph : paragraphs) {
        FPainter.setFont(Font(paragraph.Points * scale, paragraph.Bold));
        FPainter.setPen(paragraph.Colour);
        const QRectF room(place.left(), top, place.width(), place.bottom() - top);
        QRectF used;
        FPainter.drawText(Device(room), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, paragraph.Text, &used);
        // The used height comes back in device units and is converted to millimetres before it is
        // added. The gap shrinks with the text.
        top += used.height() * TSheetLayout::MillimetresPerInch / FDotsPerInch + 1.2 * scale;
    }
}

// Must use the same font, flags, width and gap as the drawing in PaintParagraphs, or text would be
// judged to fit when it does not. The gap is counted after the last paragraph too: two paragraphs
// of 4 mm at scale 1 make 10.4 mm. Although const, it changes the painter's font, so callers set
// theirs afterwards.
double TSheetPainter::ParagraphsHeight(const QList<TParagraph> &paragraphs, double scale, double width) const
{
    double height = 0;
    for (const TParagraph &paragraph : paragraphs) {
        FPainter.setFont(Font(paragraph.Points * scale, paragraph.Bold));
        // The height is practically unlimited, so only the width shapes the wrapping.
        const QRectF used = FPainter.boundingRect(QRectF(0, 0, Device(width), 1e9),
                                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, paragraph.Text);
        height += used.height() * TSheetLayout::MillimetresPerInch / FDotsPerInch + 1.2 * scale;
    }
    return height;
}
