/*
 * Examines the circles below a window and appends what it finds to the caller's list. Check
 * gathers the circles once, compares them with each other for shared panels, and then takes each
 * one alone for its list, its place in the picture and the room for its popup. The list and popup
 * checks both reach the panel through PanelOf, so a circle whose link is not resolved yet is
 * judged by the panel it names. Positions are read as they stand, so the window's layout has to be
 * settled before Check runs.
 */
#include "thighlightcheck_p.h"
#include "thighlightpopup_p.h"

#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tpopupplacement_p.h"
#include "tradiopanel.h"

#include <QHash>

namespace {

QString Describe(const TBoardHighlight *highlight)
{
    return QStringLiteral("%1 (title \"%2\", %3)")
        .arg(highlight->objectName(), highlight->Title(), THighlightTypes::KindName(highlight->HighlightType()));
}

const TRadioPanel *PanelOf(const QWidget *window, const TBoardHighlight *highlight)
{
    // A resolved link wins over the name. The name is looked up only while there is no link, and
    // one that matches no panel gives null just as an empty name does, so callers must allow for
    // null.
    if (highlight->RadioPanel())
        return highlight->RadioPanel();
    const QString name = highlight->RadioPanelName();
    return name.isEmpty() ? nullptr : window->findChild<TRadioPanel *>(name);
}

} // namespace

void THighlightCheck::Check(const QWidget *window, QList<TFinding> &findings)
{
    const QList<TBoardHighlight *> highlights = window->findChildren<TBoardHighlight *>();
    CheckSharedPanels(highlights, findings);
    for (const TBoardHighlight *highlight : highlights) {
        CheckList(window, highlight, findings);
        CheckPlace(highlight, findings);
        CheckPopupRoom(window, highlight, findings);
    }
}

// The first circle that names a panel has it; a circle of another title
// or type that names it too gets none at run time and opens an empty popup.
void THighlightCheck::CheckSharedPanels(const QList<TBoardHighlight *> &highlights, QList<TFinding> &findings)
{
    QHash<QString, const TBoardHighlight *> owners;
    for (const TBoardHighlight *highlight : highlights) {
        const QString panel = highlight->RadioPanelName();
        if (panel.isEmpty())
            continue;
        // value() gives null for a panel not met before, so the first circle in the order of
        // findChildren becomes its owner and is never replaced. With circles A, B and C on one
        // panel where only C has another title, one error results, and it is about C.
        const TBoardHighlight *owner = owners.value(panel);
        if (!owner) {
            owners.insert(panel, highlight);
            continue;
        }
        if (owner->Title() != highlight->Title() || owner->HighlightType() != highlight->HighlightType())
            findings.append(TFinding::MakeError(
                highlight->objectName(), QStringLiteral("RadioPanel"),
                QStringLiteral("%1 names %2, which %3 shows; circles share a panel only with one title and type, "
                               "and this one would open an empty popup")
                    .arg(Describe(highlight), panel, Describe(owner))));
    }
}

void THighlightCheck::CheckList(const QWidget *window, const TBoardHighlight *highlight, QList<TFinding> &findings)
{
    if (highlight->HighlightType() != htSettings)
        return;
    const TRadioPanel *panel = PanelOf(window, highlight);
    // Only the name of the list is asked for here, not whether the panel holds a combo box of that
    // name.
    if (panel && !panel->ListName().isEmpty())
        return;
    findings.append(TFinding::MakeWarning(
        highlight->objectName(), QString(),
        panel ? QStringLiteral("%1 is a settings circle, but its panel %2 has no List to choose a setting from")
                    .arg(highlight->objectName(), panel->objectName())
              : QStringLiteral("%1 is a settings circle without a panel: it offers no setting")
                    .arg(highlight->objectName())));
}

void THighlightCheck::CheckPlace(const TBoardHighlight *highlight, QList<TFinding> &findings)
{
    // Only a circle placed directly on a picture is checked, as its geometry is then in the
    // picture's own coordinates. The whole circle must fit: one at x 90 that is 20 wide sticks out
    // of a picture 100 wide.
    const auto *picture = qobject_cast<const TBoardImage *>(highlight->parentWidget());
    if (!picture || picture->rect().contains(highlight->geometry()))
        return;
    const QRect place = highlight->geometry();
    findings.append(TFinding::MakeWarning(
        highlight->objectName(), QStringLiteral("geometry"),
        QStringLiteral("%1 (%2, %3, %4 × %5) lies outside its picture %6 (%7 × %8)")
            .arg(highlight->objectName())
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height())
            .arg(picture->objectName())
            .arg(picture->width())
            .arg(picture->height())));
}

// The popup opens where its panel lies in the window; when it would cover
// its circle it moves beside it, and on a small screen there may be no
// place beside it at all. The window's frame is not counted.
void THighlightCheck::CheckPopupRoom(const QWidget *window, const TBoardHighlight *highlight,
                                     QList<TFinding> &findings)
{
    const TRadioPanel *panel = PanelOf(window, highlight);
    // Both mapTo calls below need the window to be an ancestor of the widget they map, which no
    // longer holds for a panel that has moved to another window.
    if (!panel || panel->window() != window)
        return; // already in its popup
    const QSize size = THighlightPopup::ClientSize(panel, panel->MemoHeightValue());
    // The screen starts at 0, 0 in the window's coordinates, as if the window's client area stood
    // in the screen's top left corner; circle, popup and screen can then be compared directly.
    const QRect screen(0, 0, SmallScreenWidth, SmallScreenHeight);
    const QRect circle(highlight->mapTo(window, QPoint(0, 0)), highlight->size());
    const QRect wanted(panel->mapTo(window, QPoint(0, 0)), size);
    const QRect placed(TPopupPlacement::Place(wanted, circle, screen), size);
    // Place gives only a corner, so the result is tested for both conditions: wholly on the screen
    // and clear of the circle. A popup 1100 pixels wide fails wherever it is put, since the screen
    // has 1024.
    if (screen.contains(placed) && !placed.intersects(circle))
        return;
    findings.append(TFinding::MakeWarning(
        highlight->objectName(), QString(),
        QStringLiteral("the popup of %1 (%2 × %3 pixels with panel %4) finds no room beside its circle "
                       "on a %5 × %6 screen")
            .arg(highlight->objectName())
            .arg(size.width())
            .arg(size.height())
            .arg(panel->objectName())
            .arg(SmallScreenWidth)
            .arg(SmallScreenHeight)));
}
