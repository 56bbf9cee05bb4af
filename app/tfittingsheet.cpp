#include "tfittingsheet.h"

#include "tboardhighlight.h"
#include "tboardimage.h"
#include "thighlightmenus.h"
#include "tjumperframe.h"
#include "tmainform.h"
#include "tradiopanel.h"
#include "tsetupsupporter.h"
#include "ttechform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

namespace {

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

TFittingSheet TFittingSheet::Read(const TMainForm &form)
{
    TFittingSheet sheet;
    sheet.BoardName = form.SetSup->CardName();
    sheet.CompanyName = form.SetSup->CompanyName;
    sheet.Date = QDate::currentDate();
    if (const TJpegImage *photograph = form.BoardImage1->Picture().Graphic())
        sheet.Photograph = photograph->Image();
    const QList<TBoardHighlight *> settings = SettingsInMenuOrder(form);
    ReadCircles(sheet, form, settings);
    for (TBoardHighlight *highlight : settings)
        sheet.Blocks.append(ReadBlock(int(sheet.Blocks.size()) + 1, *highlight));
    // The support window's memo ends its lines with CR LF.
    sheet.SupportText = TTechForm::SupportText(form.SetSup->CompanyName, form.SetSup->CallHow)
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    sheet.Version = QStringLiteral(KORVA9_VERSION);
    return sheet;
}

// Once the circles have painted, the "&Settings" menu holds their order;
// before that (no window shown yet) they are still in the order the board
// definition created them. Twins share one entry and so one block.
QList<TBoardHighlight *> TFittingSheet::SettingsInMenuOrder(const TMainForm &form)
{
    QList<TBoardHighlight *> ordered;
    auto hasTitle = [&ordered](const TBoardHighlight *highlight) {
        return std::any_of(ordered.begin(), ordered.end(), [highlight](const TBoardHighlight *known) {
            return known->Title() == highlight->Title();
        });
    };
    if (const QMenu *menu = THighlightMenus::TypeMenu(form.MainMenu1, htSettings))
        for (const QAction *entry : menu->actions())
            if (auto *highlight = qobject_cast<TBoardHighlight *>(entry->data().value<QObject *>()))
                ordered.append(highlight);
    const auto circles = form.BoardImage1->findChildren<TBoardHighlight *>(Qt::FindDirectChildrenOnly);
    for (TBoardHighlight *highlight : circles)
        if (highlight->HighlightType() == htSettings && highlight->RadioPanel() && !hasTitle(highlight))
            ordered.append(highlight);
    return ordered;
}

void TFittingSheet::ReadCircles(TFittingSheet &sheet, const TMainForm &form,
                                const QList<TBoardHighlight *> &settings)
{
    const QRect drawn = form.BoardImage1->DrawRect();
    if (sheet.Photograph.isNull() || drawn.isEmpty())
        return;
    const double scaleX = double(sheet.Photograph.width()) / drawn.width();
    const double scaleY = double(sheet.Photograph.height()) / drawn.height();
    const auto circles = form.BoardImage1->findChildren<TBoardHighlight *>(Qt::FindDirectChildrenOnly);
    for (const TBoardHighlight *highlight : circles) {
        const QRect place = highlight->geometry().translated(-drawn.topLeft());
        TCircle circle;
        circle.Place = QRectF(place.x() * scaleX, place.y() * scaleY, place.width() * scaleX,
                              place.height() * scaleY);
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
    return block;
}

// The panel's controls in their creation order: its list gives the choice,
// a check box counts only while the panel shows it, the jumpers and the
// one-line labels make the drawing, wrapped labels are notes.
void TFittingSheet::ReadControls(TBlock &block, const TRadioPanel &panel)
{
    for (QObject *child : panel.children()) {
        if (auto *list = qobject_cast<QComboBox *>(child)) {
            if (block.Choice.isEmpty())
                block.Choice = list->currentText();
        } else if (auto *check = qobject_cast<QCheckBox *>(child)) {
            if (check->isVisibleTo(&panel))
                block.Options.append(ShownText(check->text())
                                     + (check->isChecked() ? QStringLiteral(": on") : QStringLiteral(": off")));
        } else if (auto *jumper = qobject_cast<TJumperFrame *>(child)) {
            block.Drawings.append({jumper->objectName(), jumper->geometry(), RenderedJumper(*jumper)});
        } else if (auto *label = qobject_cast<QLabel *>(child)) {
            if (label->wordWrap())
                block.Notes.append({label->text(), label->font().bold()});
            else
                block.Captions.append({label->geometry(), label->text(),
                                       label->alignment(), label->font()});
        }
    }
}
