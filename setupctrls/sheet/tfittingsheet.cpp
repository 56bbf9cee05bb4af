#include "tfittingsheet_p.h"

#include "tboardhighlight.h"
#include "tboardimage.h"
#include "thighlightmenus_p.h"
#include "tjumperframe.h"
#include "tradiopanel.h"
#include "tsetupsupporter.h"
#include "ttechform_p.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <algorithm>

namespace {

const QStringList UnnamedPairs{QStringLiteral("pins 1 and 2"), QStringLiteral("pins 2 and 3")};

// A caption as it reads on screen: "&&" shows one ampersand, a single one
// only underlines the next letter.
QString ShownText(const QString &caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// The jumper exactly as its paint draws it, one pixel per screen pixel; the
// option panel need not be on screen.
QImage RenderedJumper(QWidget &jumper)
{
    QImage picture(jumper.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    jumper.render(&picture);
    return picture;
}

// The caption's last word, where it is short enough to stand in a box
// under a drawing: "C" of "485 C", "3" of "IRQ 3".
QString Mark(const QString &designation)
{
    const QString last = designation.section(u' ', -1);
    return last.size() <= 2 && last != designation ? last : QString();
}

// "232 A", "232 B", "485 C" read as "232 A, B and 485 C".
QString GroupedLabels(const QStringList &labels)
{
    QStringList groups;
    QString group;
    for (const QString &label : labels) {
        const QString prefix = label.section(u' ', 0, -2);
        if (!groups.isEmpty() && !prefix.isEmpty() && prefix == group)
            groups.last() += QStringLiteral(", ") + label.section(u' ', -1);
        else
            groups.append(label);
        group = prefix;
    }
    return groups.join(QCoreApplication::translate("TFittingSheet", " and "));
}

} // namespace

QRect TFittingSheet::TBlock::DrawingArea() const
{
    QRect area;
    for (const TDrawing &drawing : Drawings)
        area |= drawing.Place;
    for (const TCaption &caption : Captions)
        area |= caption.Place;
    return area;
}

TFittingSheet TFittingSheet::Read(const QWidget &window)
{
    TFittingSheet sheet;
    sheet.Date = QDate::currentDate();
    sheet.Version = QCoreApplication::applicationVersion();
    ReadSupporter(sheet, window);
    const TBoardImage *image = window.findChild<TBoardImage *>();
    if (!image)
        return sheet;
    sheet.Photograph = SheetPhotograph(*image);
    const QList<TBoardHighlight *> settings = SettingsInMenuOrder(window);
    ReadCircles(sheet, *image, settings);
    for (TBoardHighlight *highlight : settings)
        sheet.Blocks.append(ReadBlock(int(sheet.Blocks.size()) + 1, *highlight));
    return sheet;
}

// Without a supporter the sheet takes the window's title for the board and
// prints no contact text.
void TFittingSheet::ReadSupporter(TFittingSheet &sheet, const QWidget &window)
{
    const TSetupSupporter *supporter = window.findChild<TSetupSupporter *>();
    if (!supporter) {
        sheet.BoardName = window.windowTitle();
        return;
    }
    sheet.BoardName = supporter->CardName();
    sheet.CompanyName = supporter->CompanyName();
    // The support window's memo ends its lines with CR LF.
    sheet.SupportText = TTechForm::SupportText(TTechForm::Translated(supporter->SupportText()),
                                               supporter->CompanyName(), supporter->CallHow())
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The photograph shows the factory fitting, which the sheet may contradict;
// where the board has one, a photograph of the same board without jumper
// caps stands beside it ("board-bare.jpg" beside "board.jpg").
QImage TFittingSheet::SheetPhotograph(const TBoardImage &image)
{
    const TJpegImage *shown = image.Picture().Graphic();
    if (!shown)
        return {};
    const QFileInfo source(image.PictureSource());
    const QString bare = source.path() + u'/' + source.completeBaseName() + QStringLiteral("-bare.")
                         + source.suffix();
    if (source.fileName().isEmpty() || !QFileInfo::exists(bare))
        return shown->Image();
    try {
        const QImage image = TJpegImage::LoadFromFile(bare).Image();
        return image.size() == shown->Image().size() ? image : shown->Image();
    } catch (const std::exception &) {
        return shown->Image();
    }
}

QString TFittingSheet::Orientation() const
{
    const TCircle *top = nullptr;
    for (const TCircle &circle : Circles)
        if (circle.Block == 0 && (!top || circle.Place.top() < top->Place.top()))
            top = &circle;
    if (!top || top->Place.top() > Photograph.height() / 10)
        return {};
    return QCoreApplication::translate("TFittingSheet",
                                       "Lay the board as in the photograph: component side up, the %1 at the top.")
        .arg(top->Title);
}

// Once the circles have painted, the "&Settings" menu holds their order;
// before that (no window shown yet) they are still in the order the board
// definition created them. Twins share one entry and so one block.
QList<TBoardHighlight *> TFittingSheet::SettingsInMenuOrder(const QWidget &window)
{
    QList<TBoardHighlight *> ordered;
    auto hasTitle = [&ordered](const TBoardHighlight *highlight) {
        return std::any_of(ordered.begin(), ordered.end(), [highlight](const TBoardHighlight *known) {
            return known->Title() == highlight->Title();
        });
    };
    const auto *mainWindow = qobject_cast<const QMainWindow *>(&window);
    const QMenuBar *bar = mainWindow ? mainWindow->menuBar() : window.findChild<QMenuBar *>();
    if (const QMenu *menu = bar ? THighlightMenus::TypeMenu(bar, htSettings) : nullptr)
        for (const QAction *entry : menu->actions())
            if (auto *highlight = qobject_cast<TBoardHighlight *>(entry->data().value<QObject *>()))
                ordered.append(highlight);
    const TBoardImage *image = window.findChild<TBoardImage *>();
    const auto circles = image ? image->findChildren<TBoardHighlight *>(Qt::FindDirectChildrenOnly)
                               : QList<TBoardHighlight *>();
    for (TBoardHighlight *highlight : circles)
        if (highlight->HighlightType() == htSettings && highlight->RadioPanel() && !hasTitle(highlight))
            ordered.append(highlight);
    return ordered;
}

void TFittingSheet::ReadCircles(TFittingSheet &sheet, const TBoardImage &image,
                                const QList<TBoardHighlight *> &settings)
{
    const QRect drawn = image.DrawRect();
    if (sheet.Photograph.isNull() || drawn.isEmpty())
        return;
    const double scaleX = double(sheet.Photograph.width()) / drawn.width();
    const double scaleY = double(sheet.Photograph.height()) / drawn.height();
    const auto circles = image.findChildren<TBoardHighlight *>(Qt::FindDirectChildrenOnly);
    for (const TBoardHighlight *highlight : circles) {
        const QRect place = highlight->geometry().translated(-drawn.topLeft());
        TCircle circle;
        circle.Place = QRectF(place.x() * scaleX, place.y() * scaleY, place.width() * scaleX,
                              place.height() * scaleY);
        circle.Title = highlight->Title();
        circle.Type = highlight->HighlightType();
        circle.Tint = highlight->TintColor();
        circle.NormalBlend = highlight->NormalBlend();
        for (qsizetype i = 0; i < settings.size(); ++i)
            if (circle.Type == htSettings && settings[i]->Title() == highlight->Title())
                circle.Block = int(i) + 1;
        sheet.Circles.append(circle);
    }
}

TFittingSheet::TBlock TFittingSheet::ReadBlock(int number, const TBoardHighlight &highlight)
{
    TBlock block;
    block.Number = number;
    block.Title = highlight.Title();
    block.Description = highlight.RadioPanel()->Lines().join(u' ');
    block.Background = highlight.RadioPanel()->Color();
    ReadControls(block, *highlight.RadioPanel());
    for (TDrawing &drawing : block.Drawings)
        if (drawing.ThreePins && drawing.Fitted)
            drawing.BridgedAtEnd = PairAtEnd(block, drawing).value_or(drawing.BridgedAtEnd);
    block.Instructions = Instructions(block);
    return block;
}

// The panel's controls in their creation order: its list gives the choice,
// a check box counts only while the panel shows it, the jumpers and the
// one-line labels make the drawing, wrapped labels are notes. Labels kept
// off screen (names for screen readers) are not printed.
void TFittingSheet::ReadControls(TBlock &block, const TRadioPanel &panel)
{
    for (QObject *child : panel.children()) {
        if (auto *list = qobject_cast<QComboBox *>(child)) {
            if (block.Choice.isEmpty())
                block.Choice = list->currentText();
        } else if (auto *check = qobject_cast<QCheckBox *>(child)) {
            if (check->isVisibleTo(&panel))
                block.Options.append(ShownText(check->text())
                                     + (check->isChecked() ? QCoreApplication::translate("TFittingSheet", ": fitted")
                                                           : QCoreApplication::translate("TFittingSheet", ": open")));
        } else if (auto *jumper = qobject_cast<TJumperFrame *>(child)) {
            TDrawing drawing;
            drawing.Name = jumper->objectName();
            drawing.Designation = jumper->Caption();
            drawing.Mark = Mark(drawing.Designation);
            drawing.Place = jumper->geometry();
            drawing.Picture = RenderedJumper(*jumper);
            if (const auto *two = qobject_cast<TTwoJumper *>(jumper)) {
                drawing.Fitted = two->Closed();
            } else if (const auto *three = qobject_cast<TThreeJumper *>(jumper)) {
                drawing.ThreePins = true;
                drawing.Fitted = three->JumperState() != jsOpen;
                drawing.BridgedAtEnd = three->JumperState() == jsRight;
                const QString pair = three->JumperState() == jsLeft    ? three->LeftPairName()
                                     : three->JumperState() == jsRight ? three->RightPairName()
                                                                       : QString();
                // The jumper's own pair names count the pins, as the words do.
                if (!UnnamedPairs.contains(pair))
                    drawing.BridgedPair = pair;
            }
            block.Drawings.append(drawing);
        } else if (auto *label = qobject_cast<QLabel *>(child)) {
            if (!label->isVisibleTo(&panel))
                continue;
            if (label->wordWrap())
                block.Notes.append({label->text(), label->font().bold()});
            else
                block.Captions.append({label->geometry(), label->text(),
                                       label->alignment(), label->font()});
        }
    }
}

// The captions beside a three-pin drawing name its pins; of those named in
// the bridged pair, the one farthest from the middle pin shows which end
// the pair is at. Without such a caption the jumper's state tells.
std::optional<bool> TFittingSheet::PairAtEnd(const TBlock &block, const TDrawing &drawing)
{
    const bool upright = drawing.Place.height() >= drawing.Place.width();
    // A comma ends a word only before a space: "3,3V" is one word.
    QStringList words;
    for (const QString &word :
         drawing.BridgedPair.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        words.append(word.endsWith(u',') ? word.chopped(1) : word);
    words.append(QString(drawing.BridgedPair).remove(u' ')); // "±5 V" beside a caption "±5V"
    const QPointF middle = QRectF(drawing.Place).center();
    std::optional<double> farthest;
    for (const TCaption &caption : block.Captions) {
        if (drawing.BridgedPair.isEmpty() || !words.contains(QString(caption.Text).remove(u' ')))
            continue;
        const QPointF at = QRectF(caption.Place).center() - middle;
        const double along = upright ? at.y() : at.x();
        if (!farthest || std::abs(along) > std::abs(*farthest))
            farthest = along;
    }
    if (!farthest)
        return std::nullopt;
    return *farthest > 0;
}

// A named pair says what it bridges and where; without names the pins are
// counted from the top, or from the left where the jumper lies.
QString TFittingSheet::ThreePinWords(const TDrawing &drawing)
{
    if (!drawing.Fitted)
        return QCoreApplication::translate("TFittingSheet", "Leave all three pins open: no jumper.");
    if (drawing.BridgedPair.isEmpty())
        return (drawing.BridgedAtEnd ? QCoreApplication::translate("TFittingSheet", "%1: bridge pins 2 and 3.")
                                     : QCoreApplication::translate("TFittingSheet", "%1: bridge pins 1 and 2."))
            .arg(drawing.Label());
    const bool upright = drawing.Place.height() >= drawing.Place.width();
    // A pair name may already say which pins it bridges.
    const QString pins = drawing.BridgedAtEnd
        ? (upright ? QCoreApplication::translate("TFittingSheet", "lower two pins")
                   : QCoreApplication::translate("TFittingSheet", "right two pins"))
        : (upright ? QCoreApplication::translate("TFittingSheet", "upper two pins")
                   : QCoreApplication::translate("TFittingSheet", "left two pins"));
    return drawing.BridgedPair.contains(pins)
        ? QCoreApplication::translate("TFittingSheet", "Bridge %1.").arg(drawing.BridgedPair)
        : QCoreApplication::translate("TFittingSheet", "Bridge %1 (the %2).").arg(drawing.BridgedPair, pins);
}

QStringList TFittingSheet::Instructions(const TBlock &block)
{
    QStringList sentences;
    QStringList fitted;
    int twoPin = 0;
    QList<const TDrawing *> fromTheLeft;
    for (const TDrawing &drawing : block.Drawings)
        fromTheLeft.append(&drawing);
    std::stable_sort(fromTheLeft.begin(), fromTheLeft.end(),
                     [](const TDrawing *a, const TDrawing *b) { return a->Place.left() < b->Place.left(); });
    for (const TDrawing *each : fromTheLeft) {
        const TDrawing &drawing = *each;
        if (drawing.ThreePins) {
            sentences.append(ThreePinWords(drawing));
            continue;
        }
        ++twoPin;
        if (drawing.Fitted)
            fitted.append(drawing.Label());
    }
    if (twoPin > 0 && fitted.isEmpty())
        sentences.prepend(QCoreApplication::translate("TFittingSheet", "Leave all %1 jumpers open.").arg(twoPin));
    else if (!fitted.isEmpty())
        sentences.prepend(
            QCoreApplication::translate("TFittingSheet", "Fit %1; leave all others open.").arg(GroupedLabels(fitted)));
    for (const QString &option : block.Options)
        sentences.append(option + u'.');
    return sentences;
}
