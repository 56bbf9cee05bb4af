/*
 * Computes the millimetre rectangles of a one-page sheet from the printable area, the photograph's
 * pixel size and the drawing area of each block. The constructor does all the placing, and its
 * order matters: the pixel scale fixes the block heights, these together with heading and footer
 * fix the photograph's height, and the bottom of the photograph is where the blocks start.
 * Afterwards the object only answers questions, turning panel or photograph pixels into places on
 * the page.
 */
#include "tsheetlayout.h"

#include "tfittingsheet.h"

#include <algorithm>
#include <cmath>

namespace {

// Heights and gaps in millimetres.
constexpr double HeadingHeight = 17;
constexpr double FooterHeight = 24;
constexpr double Gap = 5;
constexpr double BlockHeaderHeight = 10;
constexpr double BlockInset = 4;
constexpr double BlockMinimumBody = 30;
constexpr double TextGap = 7;
// The drawings may take this share of the width; the texts get the rest.
constexpr double DrawingShare = 0.7;
constexpr double PhotographShare = 0.62;
constexpr int LargestPixelScale = 2;

} // namespace

TSheetLayout::TSheetLayout(const TFittingSheet &sheet, QSizeF area)
    : FArea(area)
    , FPhotographPixels(sheet.Photograph.size())
{
    for (const TFittingSheet::TBlock &block : sheet.Blocks)
        FDrawingAreas.append(block.DrawingArea());
    ChoosePixelScale();
    FHeading = QRectF(0, 0, area.width(), HeadingHeight);
    FFooter = QRectF(0, area.height() - FooterHeight, area.width(), FooterHeight);
    PlaceBlocks(PlacePhotograph());
}

void TSheetLayout::ChoosePixelScale()
{
    int widest = 0;
    for (const QRect &drawing : FDrawingAreas)
        widest = std::max(widest, drawing.width());
    // The inset comes off both sides. A page 186 mm wide leaves 122.2 mm; a widest drawing of 200
    // pixels takes 52.9 mm, so 2.31 is floored to scale 2, while 300 pixels take 79.4 mm and stay
    // at 1.
    const double room = FArea.width() * DrawingShare - 2 * BlockInset;
    const double pixel = MillimetresPerInch / ScreenPixelsPerInch;
    FPixelScale = std::clamp(int(std::floor(room / (widest * pixel))), 1, LargestPixelScale);
}

double TSheetLayout::BlockHeight(int index) const
{
    // At scale 1 a drawing 50 pixels high is only 13.2 mm, so the minimum applies and the block is
    // 10 + 30 + 4 = 44 mm high.
    const double body = std::max(FDrawingAreas[index].height() * PanelPixel(), BlockMinimumBody);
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
    const double room = std::max(0.0, FFooter.top() - Gap - blocks - top);
    double width = FArea.width() * PhotographShare;
    // Without a photograph these values stand: FPhotograph stays empty, but the summary still
    // starts right of its share and gets the full height.
    double height = room;
    if (!FPhotographPixels.isEmpty()) {
        const double aspect = FPhotographPixels.height() / FPhotographPixels.width();
        // The tighter limit wins. For 600 x 660 pixels the aspect is 1.1, so 100 mm of room allow
        // a width of 90.9 mm, even where the share would allow 115.3 mm.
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
        // This gap must match the one PlacePhotograph counts per block, or the last block would
        // miss its distance from the footer.
        top += Gap;
        const double height = BlockHeight(i);
        TBlockPlaces places;
        places.Frame = QRectF(0, top, FArea.width(), height);
        places.Header = QRectF(BlockInset, top, FArea.width() - 2 * BlockInset, BlockHeaderHeight);
        const QSizeF drawing = QSizeF(FDrawingAreas[i].size()) * PanelPixel();
        const double bodyTop = top + BlockHeaderHeight;
        places.Drawing = QRectF(QPointF(BlockInset, bodyTop), drawing);
        const double textLeft = places.Drawing.right() + TextGap;
        places.Text = QRectF(textLeft, bodyTop, FArea.width() - BlockInset - textLeft,
                             height - BlockHeaderHeight - BlockInset);
        FBlocks.append(places);
        top += height;
    }
}

QRectF TSheetLayout::PanelPlace(int index, const QRect &panelRect) const
{
    const QPointF origin = FBlocks[index].Drawing.topLeft();
    // Panel coordinates need not start at the drawing area's corner, so that corner is subtracted
    // before scaling.
    const QPoint from = FDrawingAreas[index].topLeft();
    return QRectF(origin + QPointF(panelRect.topLeft() - from) * PanelPixel(),
                  QSizeF(panelRect.size()) * PanelPixel());
}

QRectF TSheetLayout::PhotographPlace(const QRectF &photoRect) const
{
    if (FPhotographPixels.isEmpty())
        return {};
    const double scale = FPhotograph.width() / FPhotographPixels.width();
    return QRectF(FPhotograph.topLeft() + photoRect.topLeft() * scale, photoRect.size() * scale);
}
