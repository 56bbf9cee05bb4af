/*
 * Draws the whole sheet through one QPainter, taking places in millimetres from TSheetLayout and
 * turning them into device units with Device. Paint goes from the heading down to the footer, and
 * within the photograph and the blocks later steps draw over earlier ones. Pen, brush, font and
 * render hints carry over from step to step, so a new step has to set what it relies on. Text of
 * unknown length goes through PaintParagraphs, which sets it smaller until it fits or a limit is
 * reached.
 */
#include "tsheetpainter_p.h"

#include "tcolor.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

const QColor Ink(0x20, 0x20, 0x20);
const QColor Muted(0x60, 0x60, 0x60);
const QColor Rule(0xB0, 0xB0, 0xB0);
const QColor HeaderBand(0xFF, 0xF7, 0xD0);

const QColor InformationBlue(0x10, 0x40, 0xB0);

constexpr double NumberDiameter = TSheetLayout::NumberDiameter;
constexpr double ThinLine = 0.3; // millimetres
constexpr double RingWidth = 0.8;
constexpr double SmallestTextScale = 0.5;

} // namespace

// The resolution must be that of the painter's device: lengths are converted to its dots with it,
// and measured text is converted back.
TSheetPainter::TSheetPainter(QPainter &painter, double dotsPerInch)
    : FPainter(painter)
    , FDotsPerInch(dotsPerInch)
{
}

void TSheetPainter::Paint(const TFittingSheet &sheet, const TSheetLayout &layout)
{
    // The caller gets its painter back with the state it had before.
    FPainter.save();
    PaintHeading(sheet, layout.Heading());
    PaintPhotograph(sheet, layout);
    PaintSummary(sheet, layout.Summary());
    for (qsizetype i = 0; i < sheet.Blocks.size(); ++i)
        PaintBlock(sheet.Blocks[i], int(i), layout);
    PaintFooter(sheet, layout.Footer());
    FPainter.restore();
}

// At 600 dots per inch, 25.4 mm become 600 dots and a thin line of 0.3 mm about 7.
double TSheetPainter::Device(double millimetres) const
{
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
    // Hinting fits glyphs to a screen's pixels; on paper it only costs the
    // time to run each font size's hinting program.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Points are a size on paper, which the device's own resolution turns into dots, so font sizes
    // do not go through Device.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void TSheetPainter::PaintHeading(const TFittingSheet &sheet, const QRectF &place)
{
    FPainter.setPen(Ink);
    FPainter.setFont(Font(20, true));
    // The title and the date share one rectangle and are kept apart only by their alignment.
    FPainter.drawText(Device(place), Qt::AlignLeft | Qt::AlignTop,
                      QCoreApplication::translate("TSheetPainter", "%1 Jumper Fitting Sheet").arg(sheet.BoardName));
    FPainter.setFont(Font(12, true));
    FPainter.drawText(Device(place), Qt::AlignRight | Qt::AlignTop, sheet.Date.toString(Qt::ISODate));
    FPainter.setPen(Muted);
    // Both names go into one call of arg, which fills the places in one pass: a "%2" inside a
    // company name stays as it is.
    const QString line = QCoreApplication::translate("TSheetPainter",
                                                     "%1 %2: fit the jumpers as drawn. The numbers on "
                                                     "the photograph match the sections below.")
                             .arg(sheet.CompanyName, sheet.BoardName);
    // A longer line, as another language may make it, is set smaller to fit.
    FPainter.setFont(Font(9 * std::min(1.0, place.width() / TextWidth(line, Font(9)))));
    // The line ends 2 mm above the heading's bottom, where the rule is drawn.
    FPainter.drawText(Device(place.adjusted(0, 0, 0, -2)), Qt::AlignLeft | Qt::AlignBottom, line);
    FPainter.setPen(QPen(Ink, Device(0.5)));
    FPainter.drawLine(Device(place.bottomLeft()), Device(place.bottomRight()));
}

void TSheetPainter::PaintPhotograph(const TFittingSheet &sheet, const TSheetLayout &layout)
{
    if (sheet.Photograph.isNull())
        return;
    FPainter.drawImage(Device(layout.Photograph()), sheet.Photograph);
    FPainter.setPen(QPen(Ink, Device(ThinLine)));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawRect(Device(layout.Photograph()));
    // Outlines first, then rings, then numbers, so that a number is never hidden by a line
    // crossing it.
    PaintInformationOutlines(sheet, layout);
    PaintRings(sheet, layout);
    PaintCircleNumbers(sheet, layout);
}

// A yellow ring between black edges: yellow on screen and in colour, a
// black double line in grey and in black and white.
void TSheetPainter::PaintRings(const TFittingSheet &sheet, const TSheetLayout &layout)
{
    FPainter.setRenderHint(QPainter::Antialiasing);
    FPainter.setBrush(Qt::NoBrush);
    for (const TFittingSheet::TCircle &circle : sheet.Circles) {
        // Block 0 marks a circle that belongs to no block; PaintInformationOutlines draws those.
        if (circle.Block == 0)
            continue;
        const QRectF place = Device(layout.PhotographPlace(circle.Place));
        // Both strokes follow the same ellipse: 1.4 mm of black under 0.8 mm of colour leaves a
        // black edge of 0.3 mm on either side.
        FPainter.setPen(QPen(Qt::black, Device(RingWidth + 2 * ThinLine)));
        FPainter.drawEllipse(place);
        FPainter.setPen(QPen(TColors::ToQColor(circle.Tint), Device(RingWidth)));
        FPainter.drawEllipse(place);
    }
}

// Dark blue over a white edge stays a visible line in grey, where the
// circles' own light blue would fade into the board.
void TSheetPainter::PaintInformationOutlines(const TFittingSheet &sheet, const TSheetLayout &layout)
{
    FPainter.setRenderHint(QPainter::Antialiasing);
    FPainter.setBrush(Qt::NoBrush);
    for (const TFittingSheet::TCircle &circle : sheet.Circles) {
        if (circle.Block != 0)
            continue;
        const QRectF place = Device(layout.PhotographPlace(circle.Place));
        // The white is twice as wide as the blue, which leaves 0.225 mm on either side and shows
        // through the gaps between the dashes.
        FPainter.setPen(QPen(Qt::white, Device(0.9)));
        FPainter.drawEllipse(place);
        FPainter.setPen(QPen(InformationBlue, Device(0.45), Qt::DashLine));
        FPainter.drawEllipse(place);
    }
}

void TSheetPainter::PaintCircleNumbers(const TFittingSheet &sheet, const TSheetLayout &layout)
{
    // The index runs over all circles, numbered or not, because NumberCentres has an entry for
    // each.
    for (qsizetype i = 0; i < sheet.Circles.size(); ++i)
        if (sheet.Circles[i].Block != 0)
            PaintNumber(layout.NumberCentres()[i], sheet.Circles[i].Block, TSheetLayout::PhotoNumberDiameter);
}

// Takes the centre and the diameter in millimetres on the page. Leaves the yellow brush and a bold
// font behind, so callers set their own before drawing on.
void TSheetPainter::PaintNumber(QPointF centre, int number, double diameter)
{
    const QRectF disc(centre - QPointF(diameter / 2, diameter / 2), QSizeF(diameter, diameter));
    FPainter.setRenderHint(QPainter::Antialiasing);
    FPainter.setPen(QPen(Qt::black, Device(ThinLine)));
    FPainter.setBrush(QColor(0xFF, 0xE0, 0x00));
    FPainter.drawEllipse(Device(disc));
    // A font size in points from a diameter in millimetres: 6.5 mm gives 10.4 points, about 3.7
    // mm, which leaves space around the digit inside the disc.
    FPainter.setFont(Font(diameter * 1.6, true));
    FPainter.drawText(Device(disc), Qt::AlignCenter, QString::number(number));
}

void TSheetPainter::PaintSummary(const TFittingSheet &sheet, const QRectF &place)
{
    FPainter.setPen(Ink);
    FPainter.setFont(Font(12, true));
    FPainter.drawText(Device(place), Qt::AlignLeft | Qt::AlignTop,
                      QCoreApplication::translate("TSheetPainter", "Settings to fit"));
    // Leaves 9 mm for the title, which is drawn at the top of the same place.
    double top = place.top() + 9;
    for (const TFittingSheet::TBlock &block : sheet.Blocks) {
        PaintNumber(QPointF(place.left() + NumberDiameter / 2, top + NumberDiameter / 2), block.Number,
                    NumberDiameter);
        // Reaches down to the summary's bottom, so a block's lines shrink only when they would run
        // out of the whole place and not just to make room for the next block.
        const QRectF text(place.left() + NumberDiameter + 3, top, place.width() - NumberDiameter - 3,
                          place.bottom() - top);
        QList<TParagraph> lines{{block.Title, 11, true}, {block.Choice, 11}};
        for (const QString &option : block.Options)
            lines.append({option, 10});
        PaintParagraphs(lines, text);
        // Measured at full size, whatever scale PaintParagraphs settled on, with 6 mm to the next
        // block.
        top += ParagraphsHeight(lines, 1, text.width()) + 6;
    }
    QList<TParagraph> key;
    // A sheet without an orientation text gets no line for it, rather than an empty paragraph that
    // would still take up space.
    if (const QString orientation = sheet.Orientation(); !orientation.isEmpty())
        key.append({orientation, 8.5, true});
    key.append({QCoreApplication::translate("TSheetPainter",
                                            "Numbered rings (yellow between black lines): the jumper blocks, "
                                            "drawn below as they must be fitted."),
                8.5, false, Muted});
    key.append({QCoreApplication::translate("TSheetPainter",
                                            "Under each drawing, a black box with a white letter: fit that "
                                            "jumper; a white box: leave it open. A black bar "
                                            "beside three pins: bridge those two."),
                8.5, false, Muted});
    key.append({QCoreApplication::translate("TSheetPainter",
                                            "Dashed outlines (blue): connectors, to find your way on the board."),
                8.5, false, Muted});
    // The key comes last and gets the height that the blocks left over, shrinking to it if need
    // be.
    PaintParagraphs(key, QRectF(place.left(), top + 2, place.width(), place.bottom() - top - 2));
}

// The index must be the block's position in the sheet, as the layout holds its places in that
// order.
void TSheetPainter::PaintBlock(const TFittingSheet::TBlock &block, int index, const TSheetLayout &layout)
{
    const TSheetLayout::TBlockPlaces &places = layout.Blocks()[index];
    PaintHeader(block, places);
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(block.Background);
    // The panel's background goes down first, 1 mm larger than the drawing all round, since the
    // drawings and captions are painted on top of it.
    FPainter.drawRect(Device(places.Drawing.adjusted(-1, -1, 1, 1)));
    PaintDrawings(block, index, layout);
    PaintCaptions(block, index, layout);
    PaintFittingMarks(block, index, layout);
    PaintBlockText(block, places.Text);
}

// The number, the title, the chosen entry and a box to tick at the bench.
void TSheetPainter::PaintHeader(const TFittingSheet::TBlock &block, const TSheetLayout::TBlockPlaces &places)
{
    FPainter.setRenderHint(QPainter::Antialiasing);
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(HeaderBand);
    // Built from the frame because the header's own place is inset at both sides, while the band
    // runs the full width.
    FPainter.drawRect(Device(QRectF(places.Frame.topLeft(), QSizeF(places.Frame.width(), places.Header.height()))));
    FPainter.setPen(QPen(Rule, Device(ThinLine)));
    FPainter.setBrush(Qt::NoBrush);
    // Drawn after the band, which would otherwise cover the inner half of the frame's line.
    FPainter.drawRect(Device(places.Frame));

    const double radius = NumberDiameter / 2;
    PaintNumber(QPointF(places.Header.left() + radius, places.Header.center().y()), block.Number, NumberDiameter);
    FPainter.setPen(QPen(Qt::black, Device(2 * ThinLine)));
    FPainter.setBrush(Qt::white);
    FPainter.drawRect(Device(places.TickBox));
    const double doneWidth = 14;
    FPainter.setPen(Ink);
    FPainter.setFont(Font(9));
    // Ends 1.5 mm before the tick box, with the word set against its right edge.
    const QRectF done(places.TickBox.left() - doneWidth - 1.5, places.Header.top(), doneWidth, places.Header.height());
    FPainter.drawText(Device(done), Qt::AlignRight | Qt::AlignVCenter,
                      QCoreApplication::translate("TSheetPainter", "Done"));
    // From 3 mm after the number to 4 mm before the word's place. On a page 180 mm wide that is
    // 12.5 to 151.5 mm, shared by the title at the left and the choice at the right.
    const QRectF title(places.Header.left() + NumberDiameter + 3, places.Header.top(),
                       done.left() - 4 - places.Header.left() - NumberDiameter - 3, places.Header.height());
    FPainter.setFont(Font(13, true));
    FPainter.drawText(Device(title), Qt::AlignLeft | Qt::AlignVCenter, block.Title);
    FPainter.drawText(Device(title), Qt::AlignRight | Qt::AlignVCenter, block.Choice);
}

// Pixel art stays pixel art: each screen pixel becomes a square of image
// pixels, and the page gets the image without smoothing or lossy packing.
void TSheetPainter::PaintDrawings(const TFittingSheet::TBlock &block, int index, const TSheetLayout &layout)
{
    // Image pixels per panel pixel, rounded up so that the picture has at least the wanted
    // resolution. If that were 300 dots per inch, scale 2 would give 6.25 and so 7.
    const int enlargement = int(std::ceil(DrawingDotsPerInch * layout.PixelScale()
                                          / TSheetLayout::ScreenPixelsPerInch));
    // Keeps the two image hints from reaching the steps that follow.
    FPainter.save();
    FPainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    FPainter.setRenderHint(QPainter::LosslessImageRendering);
    for (const TFittingSheet::TDrawing &drawing : block.Drawings)
        FPainter.drawImage(Device(layout.PanelPlace(index, drawing.Place)), Enlarged(drawing.Picture, enlargement));
    FPainter.restore();
}

// Under each lettered jumper its letter in a box, filled black where a
// jumper is fitted; beside a three-pin drawing a black bar over the pair to
// bridge. Shapes and fills that a black-and-white print keeps.
void TSheetPainter::PaintFittingMarks(const TFittingSheet::TBlock &block, int index, const TSheetLayout &layout)
{
    const TSheetLayout::TBlockPlaces &places = layout.Blocks()[index];
    // Bars and boxes have straight edges and need no smoothing. It stays off afterwards, until
    // PaintHeader or another step turns it on again.
    FPainter.setRenderHint(QPainter::Antialiasing, false);
    FPainter.setFont(Font(9, true));
    for (const TFittingSheet::TDrawing &drawing : block.Drawings) {
        const QRectF place = layout.PanelPlace(index, drawing.Place);
        if (drawing.ThreePins) {
            // With no jumper there is no pair to bridge, so the drawing gets no bar.
            if (!drawing.Fitted)
                continue;
            // The longer side tells which way the row of pins runs; the bar lies to the right of
            // an upright row and under a lying one.
            const bool upright = place.height() >= place.width();
            const double third = (upright ? place.height() : place.width()) / 3;
            // For a row of 9 mm a third is 3 mm and the bar 7.2 mm long. It covers 0 to 7.2 mm, or
            // 1.8 to 9 mm for the pair at the end, and so stops short of the middle of the pin
            // left out, at 7.5 or 1.5 mm.
            const double from = drawing.BridgedAtEnd ? third * 0.6 : 0;
            const double length = third * 2.4;
            const QRectF bar = upright ? QRectF(place.right() + 0.6, place.top() + from, 1.6, length)
                                       : QRectF(place.left() + from, place.bottom() + 0.6, length, 1.6);
            FPainter.setPen(Qt::NoPen);
            FPainter.setBrush(Qt::black);
            FPainter.drawRect(Device(bar));
            continue;
        }
        if (drawing.Mark.isEmpty())
            continue;
        // Limited by the jumper's width, so that neighbouring boxes stay apart, and by the row of
        // labels: 5 mm wide gives 4.4 mm, 10 mm gives 5.8 mm. The row has its height here because
        // a single letter in the block is enough for the layout to reserve it.
        const double side = std::min(place.width() - 0.6, places.Labels.height() - 1.2);
        const QRectF box(place.center().x() - side / 2, places.Labels.top() + 0.6, side, side);
        FPainter.setPen(QPen(Qt::black, Device(ThinLine)));
        FPainter.setBrush(drawing.Fitted ? Qt::black : Qt::white);
        FPainter.drawRect(Device(box));
        // The opposite of the fill, or the letter would vanish in its box.
        FPainter.setPen(drawing.Fitted ? Qt::white : Qt::black);
        FPainter.drawText(Device(box), Qt::AlignCenter, drawing.Mark);
    }
}

// Equal drawings (all open jumpers look alike) share one enlarged image,
// which the PDF then holds once.
QImage TSheetPainter::Enlarged(const QImage &picture, int enlargement)
{
    // Pictures are compared by content, not by identity. The size is compared too, because another
    // pixel scale asks for another enlargement of the same picture.
    for (const auto &[drawn, enlarged] : FEnlarged)
        if (drawn == picture && enlarged.size() == picture.size() * enlargement)
            return enlarged;
    // The fast transformation repeats pixels without blending them, and a whole factor makes every
    // square equally large.
    FEnlarged.append({picture, picture.scaled(picture.size() * enlargement, Qt::IgnoreAspectRatio,
                                              Qt::FastTransformation)});
    return FEnlarged.last().second;
}

void TSheetPainter::PaintCaptions(const TFittingSheet::TBlock &block, int index, const TSheetLayout &layout)
{
    FPainter.setPen(Ink);
    for (const TFittingSheet::TCaption &caption : block.Captions) {
        QFont font = caption.Font;
        // A font set in points reports no pixel size, so its points are converted at the screen's
        // resolution: 9 points are 12 pixels.
        const double pixels = font.pixelSize() > 0 ? font.pixelSize()
                                                   : font.pointSizeF() * TSheetLayout::ScreenPixelsPerInch / 72;
        // The caption grows with the drawing around it: 12 pixels at scale 2 become 18 points on
        // paper.
        font.setPointSizeF(pixels * layout.PixelScale() * 72 / TSheetLayout::ScreenPixelsPerInch);
        font.setHintingPreference(QFont::PreferNoHinting);
        FPainter.setFont(font);
        FPainter.drawText(Device(layout.PanelPlace(index, caption.Place)), int(caption.Alignment | Qt::AlignTop),
                          caption.Text);
    }
}

void TSheetPainter::PaintBlockText(const TFittingSheet::TBlock &block, const QRectF &place)
{
    QList<TParagraph> paragraphs;
    for (const QString &sentence : block.Instructions)
        paragraphs.append({sentence, 11, true});
    paragraphs.append({block.Description, 10});
    for (const TFittingSheet::TBlock::TNote &note : block.Notes)
        paragraphs.append({note.Text, 10, note.Bold});
    // Handed over in one call so that instructions, description and notes shrink by the same
    // factor and keep their relative sizes.
    PaintParagraphs(paragraphs, place);
}

void TSheetPainter::PaintFooter(const TFittingSheet &sheet, const QRectF &place)
{
    FPainter.setPen(QPen(Rule, Device(ThinLine)));
    FPainter.drawLine(Device(place.topLeft()), Device(place.topRight()));
    const QString version = QCoreApplication::translate("TSheetPainter", "%1 Settings Program\nversion %2")
                                .arg(sheet.BoardName, sheet.Version);
    // As wide as its longer line needs, and no narrower than the English.
    double versionWidth = 40;
    // Measured line by line, as the width of the whole text would not respect its line break. The
    // font must be the one the text is drawn with below; a millimetre is added as slack.
    for (const QString &versionLine : version.split(u'\n'))
        versionWidth = std::max(versionWidth, TextWidth(versionLine, Font(8)) + 1);
    // The support text gets the width that the version leaves, so the two cannot overlap.
    const QRectF support = place.adjusted(0, 2, -versionWidth, 0);
    PaintParagraphs({{QCoreApplication::translate("TSheetPainter", "Technical support"), 8, true},
                     {sheet.SupportText, 7, false, Muted}},
                    support);
    FPainter.setPen(Muted);
    FPainter.setFont(Font(8));
    // Moves the left edge so that a strip of the version's width remains at the right.
    FPainter.drawText(Device(place.adjusted(place.width() - versionWidth, 2, 0, 0)), Qt::AlignRight | Qt::AlignTop,
                      version);
}

// In millimetres, as the page's device sets the text.
double TSheetPainter::TextWidth(const QString &text, const QFont &font) const
{
    // Given the device, the metrics count in its dots and not the screen's, which the conversion
    // to millimetres relies on.
    return QFontMetricsF(font, FPainter.device()).horizontalAdvance(text) * TSheetLayout::MillimetresPerInch
        / FDotsPerInch;
}

// Sets the paragraphs under one another at a common scale, the largest tried at which they fit the
// place.
void TSheetPainter::PaintParagraphs(const QList<TParagraph> &paragraphs, const QRectF &place)
{
    double scale = 1;
    // Each step takes off 8 percent: 1, 0.92, 0.846 and so on. The limit is checked before a step,
    // so the ninth still goes from 0.513 to 0.472; the text is then drawn at that size whether it
    // fits or not.
    while (scale > SmallestTextScale && ParagraphsHeight(paragraphs, scale, place.width()) > place.height())
        scale *= 0.92;
    double top = place.top();
    for (const TParagraph &paragraph : paragraphs) {
        FPainter.setFont(Font(paragraph.Points * scale, paragraph.Bold));
        FPainter.setPen(paragraph.Colour);
        const QRectF room(place.left(), top, place.width(), place.bottom() - top);
        QRectF used;
        // The height really used, with its wrapped lines, comes back from the drawing call and
        // decides where the next paragraph starts.
        FPainter.drawText(Device(room), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, paragraph.Text, &used);
        // The same sum as in ParagraphsHeight; if one changes, the other must too, or the scale is
        // chosen for a different height than is drawn.
        top += used.height() * TSheetLayout::MillimetresPerInch / FDotsPerInch + 1.2 * scale;
    }
}

// Measures without drawing, but does change the painter's font, so a caller has to set its own
// font afterwards. The space after the last paragraph is counted too.
double TSheetPainter::ParagraphsHeight(const QList<TParagraph> &paragraphs, double scale, double width) const
{
    double height = 0;
    for (const TParagraph &paragraph : paragraphs) {
        FPainter.setFont(Font(paragraph.Points * scale, paragraph.Bold));
        // The height is practically unlimited, so that only the width decides where lines wrap and
        // the full height comes back.
        const QRectF used = FPainter.boundingRect(QRectF(0, 0, Device(width), 1e9),
                                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, paragraph.Text);
        height += used.height() * TSheetLayout::MillimetresPerInch / FDotsPerInch + 1.2 * scale;
    }
    return height;
}
