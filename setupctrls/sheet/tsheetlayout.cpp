/*
 * Works out the places on the page once, in the constructor, and afterwards only answers from
 * them. The order of the steps matters: the pixel scale settles the block heights, these settle
 * the room for the photograph, its bottom is where the blocks start, and the numbers need the
 * photograph's final scale. PlacePhotograph and PlaceBlocks both ask BlockHeight, so the room set
 * aside and the room used agree. PanelPlace and PhotographPlace turn pixels of a panel or of the
 * photograph into millimetres on the page.
 */
#include "tsheetlayout_p.h"

#include "tfittingsheet_p.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Heights and gaps in millimetres.
constexpr double HeadingHeight = 15;
constexpr double FooterHeight = 20;
constexpr double Gap = 4;
constexpr double BlockHeaderHeight = 10;
constexpr double BlockInset = 3;
constexpr double BlockMinimumBody = 24;
constexpr double LabelsHeight = 7;
constexpr double TextGap = 6;
constexpr double TextBandHeight = 17;
constexpr double SmallestTextWidth = 70;
constexpr double TickBoxSize = 6;
// At most this share of the page's width: 111.6 mm of 180.
constexpr double PhotographShare = 0.62;
constexpr int LargestPixelScale = 3;

} // namespace

TSheetLayout::TSheetLayout(const TFittingSheet &sheet, QSizeF area)
    : FArea(area)
    , FPhotographPixels(sheet.Photograph.size())
{
    // Both lists run parallel to the sheet's blocks, and one lettered drawing is enough to give a
    // block its row of labels.
    for (const TFittingSheet::TBlock &block : sheet.Blocks) {
        FDrawingAreas.append(block.DrawingArea());
        FLabelled.append(std::any_of(block.Drawings.begin(), block.Drawings.end(),
                                     [](const TFittingSheet::TDrawing &drawing) { return !drawing.Mark.isEmpty(); }));
    }
    ChoosePixelScale();
    FHeading = QRectF(0, 0, area.width(), HeadingHeight);
    FFooter = QRectF(0, area.height() - FooterHeight, area.width(), FooterHeight);
    PlaceBlocks(PlacePhotograph());
    PlaceNumbers(sheet);
}

// As large as the widest drawing allows across the page, up to a size read
// at arm's length.
void TSheetLayout::ChoosePixelScale()
{
    int widest = 0;
    for (const QRect &drawing : FDrawingAreas)
        widest = std::max(widest, drawing.width());
    const double room = FArea.width() - 2 * BlockInset;
    const double pixel = MillimetresPerInch / ScreenPixelsPerInch;
    // On a page 180 mm wide the room is 174 mm. A drawing of 300 pixels is 79.4 mm wide at scale
    // 1, which goes in 2.19 times, so the scale is 2. One of 700 pixels gives 0.94, which the
    // clamp lifts from 0 to 1.
    FPixelScale = widest == 0 ? 1 : std::clamp(int(std::floor(room / (widest * pixel))), 1, LargestPixelScale);
}

// The words stand beside a narrow drawing, under a wide one.
bool TSheetLayout::TextBeside(int index) const
{
    // With 180 mm and scale 2, a drawing of 100 pixels takes 52.9 mm and leaves 115.1 mm, so the
    // text goes beside it; 300 pixels leave 9.3 mm, so it goes under.
    const double drawing = FDrawingAreas[index].width() * PanelPixel();
    return FArea.width() - 2 * BlockInset - drawing - TextGap >= SmallestTextWidth;
}

double TSheetLayout::BlockHeight(int index) const
{
    // A drawing 60 pixels high at scale 2 takes 31.75 mm, or 38.75 mm with labels. The block is
    // then 51.75 mm high with text beside the drawing and 68.75 mm with text under it.
    const double drawing = FDrawingAreas[index].height() * PanelPixel() + (FLabelled[index] ? LabelsHeight : 0);
    const double body = TextBeside(index) ? std::max(drawing, BlockMinimumBody) : drawing + TextBandHeight;
    return BlockHeaderHeight + body + BlockInset;
}

// The photograph keeps its own proportions and takes the height that the
// blocks leave; the summary stands beside it. Returns the bottom of the two.
double TSheetLayout::PlacePhotograph()
{
    double blocks = 0;
    for (int i = 0; i < int(FDrawingAreas.size()); ++i)
        blocks += Gap + BlockHeight(i);
    const double top = FHeading.bottom() + Gap;
    // Zero when the blocks use up the page; the photograph's place is then empty, which
    // PlaceNumbers checks before it divides.
    const double room = std::max(0.0, FFooter.top() - Gap - blocks - top);
    double width = FArea.width() * PhotographShare;
    double height = room;
    if (!FPhotographPixels.isEmpty()) {
        // For 800 by 600 pixels the aspect is 0.75. A room of 60 mm limits the width to 80 mm; a
        // room of 120 mm would allow 160 mm, so the share of the page limits it instead and the
        // height becomes 83.7 mm.
        const double aspect = FPhotographPixels.height() / FPhotographPixels.width();
        width = std::min(width, room / aspect);
        height = width * aspect;
        FPhotograph = QRectF(0, top, width, height);
    }
    const double summaryLeft = width + TextGap;
    FSummary = QRectF(summaryLeft, top, FArea.width() - summaryLeft, height);
    return top + height;
}

// Blocks follow in menu order, the first right under the photograph.
void TSheetLayout::PlaceBlocks(double top)
{
    for (int i = 0; i < int(FDrawingAreas.size()); ++i) {
        // The gap comes before the block, just as PlacePhotograph counted it.
        top += Gap;
        const double height = BlockHeight(i);
        TBlockPlaces places;
        places.Frame = QRectF(0, top, FArea.width(), height);
        places.Header = QRectF(BlockInset, top, FArea.width() - 2 * BlockInset, BlockHeaderHeight);
        places.TickBox = QRectF(places.Header.right() - TickBoxSize, places.Header.center().y() - TickBoxSize / 2,
                                TickBoxSize, TickBoxSize);
        const QSizeF drawing = QSizeF(FDrawingAreas[i].size()) * PanelPixel();
        const double bodyTop = top + BlockHeaderHeight;
        places.Drawing = QRectF(QPointF(BlockInset, bodyTop), drawing);
        // Without letters the row has no height, and its bottom is that of the drawing.
        places.Labels = QRectF(BlockInset, places.Drawing.bottom(), drawing.width(), FLabelled[i] ? LabelsHeight : 0);
        const double bottom = top + height - BlockInset;
        if (TextBeside(i)) {
            const double textLeft = places.Drawing.right() + TextGap;
            places.Text = QRectF(textLeft, bodyTop, FArea.width() - BlockInset - textLeft, bottom - bodyTop);
        } else {
            // The millimetre of air comes out of the text band, leaving 16 of its 17 mm.
            const double textTop = places.Labels.bottom() + 1;
            places.Text = QRectF(BlockInset, textTop, FArea.width() - 2 * BlockInset, bottom - textTop);
        }
        FBlocks.append(places);
        top += height;
    }
}

// A number stands beside its circle where it covers the fewest printed
// labels of the board, inside the photograph and clear of every circle.
void TSheetLayout::PlaceNumbers(const TFittingSheet &sheet)
{
    // Candidates are compared in photograph pixels and only the chosen one is turned into
    // millimetres: 800 pixels on 80 mm make 10 per millimetre, so a number is 55 pixels wide.
    const double pixelsPerMillimetre = FPhotograph.isEmpty() ? 0 : FPhotographPixels.width() / FPhotograph.width();
    const double diameter = PhotoNumberDiameter * pixelsPerMillimetre;
    const QRectF photograph(QPointF(0, 0), FPhotographPixels);
    for (const TFittingSheet::TCircle &circle : sheet.Circles) {
        if (circle.Block == 0 || FPhotograph.isEmpty()) {
            // An empty point keeps this list in step with the sheet's circles, whose index the
            // painter uses.
            FNumberCentres.append(QPointF());
            continue;
        }
        const QPointF centre = circle.Place.center();
        // Half the circle, half the number and two pixels between them.
        const double dx = circle.Place.width() / 2 + diameter / 2 + 2;
        const double dy = circle.Place.height() / 2 + diameter / 2 + 2;
        const QList<QPointF> candidates{{-dx, 0}, {dx, 0}, {0, -dy}, {0, dy}, {-dx, -dy}, {dx, -dy}, {-dx, dy}, {dx, dy}};
        // Stays in use when no candidate is clear.
        QPointF best = centre + candidates.first();
        int fewest = std::numeric_limits<int>::max();
        for (const QPointF &offset : candidates) {
            const QRectF disc(centre + offset - QPointF(diameter / 2, diameter / 2), QSizeF(diameter, diameter));
            // Circles are tested by their bounding rectangles, including the number's own and
            // those that only inform.
            const bool clear = photograph.contains(disc)
                               && std::none_of(sheet.Circles.begin(), sheet.Circles.end(),
                                               [&disc](const TFittingSheet::TCircle &other) {
                                                   return other.Place.intersects(disc);
                                               });
            const int covered = SilkscreenPixels(sheet.Photograph, disc.toAlignedRect());
            // Only a strictly lower count replaces the best, so on a tie the earlier candidate
            // wins, left before right.
            if (clear && covered < fewest) {
                fewest = covered;
                best = disc.center();
            }
        }
        FNumberCentres.append(FPhotograph.topLeft() + best / pixelsPerMillimetre);
    }
}

// Silkscreen is white print on the solder mask, photographed light grey:
// lighter than the board and nearly without colour, unlike gold pins.
int TSheetLayout::SilkscreenPixels(const QImage &photograph, const QRect &place)
{
    int count = 0;
    // Clipped because a candidate may reach past the photograph's edge, where pixels cannot be
    // read.
    const QRect inside = place & photograph.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = photograph.pixel(x, y);
            const int lightest = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            const int darkest = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            // Print of (200, 200, 190) has sum 390 and spread 10 and counts; gold of (210, 170,
            // 60) has sum 270 but spread 150 and does not.
            count += lightest + darkest > 240 && lightest - darkest < 70;
        }
    return count;
}

QRectF TSheetLayout::PanelPlace(int index, const QRect &panelRect) const
{
    const QPointF origin = FBlocks[index].Drawing.topLeft();
    const QPoint from = FDrawingAreas[index].topLeft();
    // Panel coordinates need not start at the drawing area's corner, so its origin comes off
    // first: 20 pixels in from its left edge at scale 2 is 10.6 mm.
    return QRectF(origin + QPointF(panelRect.topLeft() - from) * PanelPixel(),
                  QSizeF(panelRect.size()) * PanelPixel());
}

QRectF TSheetLayout::PhotographPlace(const QRectF &photoRect) const
{
    if (FPhotographPixels.isEmpty())
        return {};
    // One scale serves both directions because PlacePhotograph kept the proportions.
    const double scale = FPhotograph.width() / FPhotographPixels.width();
    return QRectF(FPhotograph.topLeft() + photoRect.topLeft() * scale, photoRect.size() * scale);
}
