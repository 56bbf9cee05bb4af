#pragma once

#include "tcolor.h"
#include "thighlightlooks.h"
#include "thighlighttypes.h"
#include "tleavegrace.h"
#include "tpopupform.h"
#include "tradiopanel.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QMenu;

// The translucent ring laid over one connector or jumper block of the board
// photograph, as a child of the picture panel. Hovering it opens a popup
// window with its option panel; clicking it, or moving into the popup, pins
// that popup. It lists itself in the main menu under its type's menu.
//
// Twins: highlights on the same picture panel with an equal title and type
// act as one (one popup, one menu entry, lit, pinned and closed together).
//
// At run time the looks are built once, at the first paint. While designed
// in a form designer they are rebuilt at every paint, so that a change of
// type or size shows at once, and no menu entry is made.
//
// A form stores RadioPanel as the panel's object name, which Loaded()
// resolves once the whole form exists. Forms set properties through the
// Qt-style setters, as uic generates them.
class TBoardHighlight : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool CreatePopup READ IsCreatingPopup WRITE setCreatePopup)
    Q_PROPERTY(THighlightTypes::THighlightType HighlightType READ HighlightType WRITE setHighlightType)
    Q_PROPERTY(QString RadioPanel READ RadioPanelName WRITE setRadioPanel)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
public:
    explicit TBoardHighlight(QWidget *parent = nullptr);
    ~TBoardHighlight() override;

    // Appearance.
    THighlightType HighlightType() const { return FHighlightType; }
    void SetHighlightType(THighlightType value);
    TColor TintColor() const { return FTintColor; }
    float NormalBlend() const { return FNormalBlend; }
    float HoverBlend() const { return FHoverBlend; }
    float BrightBlend() const { return FBrightBlend; }
    bool Prepared() const { return FPrepared; }
    const THighlightLooks &Looks() const { return FLooks; }
    // The look a paint copies now.
    const QImage &CurrentLook() const;

    // Titles, option panel and main menu.
    const QString &Title() const { return FTitle; }
    void SetTitle(const QString &value);
    const QString &DisplayTitle() const { return FDisplayTitle; }
    const QString &IdentTitle() const { return FIdentTitle; }
    TRadioPanel *RadioPanel() const { return FRadioPanel; }
    // Refused silently when another highlight, not a twin, has the panel.
    void SetRadioPanel(TRadioPanel *value);
    void LinkRadioPanel(TRadioPanel *value);
    QString RadioPanelName() const;
    void setRadioPanel(const QString &name);
    // Resolves RadioPanel by name in the window that holds the highlight;
    // until then the highlight counts as being loaded.
    Q_INVOKABLE void Loaded();
    // While designed, a RadioPanel typed in takes effect here, when the form
    // designer's edit is finished. Returns false when the name was refused
    // and RadioPanel reads as before the edit.
    Q_INVOKABLE bool FinishRadioPanelEdit();
    // The same for the form designer's finished edits of every component:
    // gives the properties whose typed name was refused.
    Q_INVOKABLE QStringList FinishReferenceEdits();

    bool IsCreatingPopup() const { return CreatePopup; }
    void setCreatePopup(bool value) { CreatePopup = value; }
    void setHighlightType(THighlightType value) { SetHighlightType(value); }
    void setTitle(const QString &value) { SetTitle(value); }
    QMenuBar *BoardMenu() const { return FBoardMenu; }
    void AddToMenu();
    void SetMenuCheck(bool value);
    void MenuItemClick(QObject *sender);
    void PreviousClick(QObject *sender);
    void NextClick(QObject *sender);
    void DoneClick(QObject *sender);

    // Hover, click and the popup window.
    bool CreatePopup = true;
    TPopupForm *Popup() const { return FPopup; }
    bool Hovered() const { return FHovered; }
    bool Pinned() const { return FPinned; }
    bool PopupActive() const { return FPopupActive; }
    // `relayed` is set when a twin passes its own notification on.
    void MouseEnter(bool relayed);
    void MouseLeave(bool relayed);
    void Click();
    void Pin();
    void PinAndFocus();
    void ShowPopup();
    void SetPopupActive(bool value, bool relay);
    void Unhover();
    void PopupClose();

signals:
    // A click on the circle, or the start of the guided tour, before the
    // popup is pinned.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Paint();
    void Prepare();
    void BuildBitmaps();
    const TBoardHighlight *PanelOwner(const TRadioPanel *panel) const;
    void ReportPanelTaken(const TRadioPanel *panel, const TBoardHighlight *owner) const;
    void OfferTwinsPanel(TRadioPanel *panel);

    bool OnPicturePanel() const;
    bool IsTwinOf(const TBoardHighlight *other) const;
    void ForEachTwin(bool includeSelf, const std::function<void(TBoardHighlight *)> &step);
    bool FormServesTitle() const;
    void CreatePopupForm();
    void MovePanelIntoPopup(int memoHeight);
    QPoint PopupPlace(QPoint panelPlace) const;
    void PlacePopup();
    void BindPopupButtons();
    void FocusPopupControl();
    bool CursorInPopup() const;
    void PinByMovingIn();
    void AwaitPointerOnItsWay();
    QAction *MakeMenuEntry(QObject *owner, QMenu *typeMenu);
    void Navigate(int step);

    // Looks and type.
    THighlightLooks FLooks;
    int FLooksLayout = 0; // the picture panel's zoom layout the looks were built in
    float FNormalBlend = 0;
    float FBrightBlend = 0;
    float FHoverBlend = 0;
    TColor FTintColor = 0;
    THighlightType FHighlightType = htOptions;
    // State of hover and popup.
    bool FHovered = false;
    QPointer<TPopupForm> FPopup;
    QPoint FPopupPlace; // where the popup was laid out, before it is kept on screen
    QPoint FPlacedShift; // how far a zoom had moved the circle when the popup was placed
    // Titles and menu.
    QString FTitle;
    QString FDisplayTitle;
    QString FIdentTitle;
    QPointer<QMenuBar> FBoardMenu;
    QPointer<QAction> FMenuEntry; // the entry this highlight made, if any
    bool FPrepared = false;
    bool FPinned = false;
    QPointer<TRadioPanel> FRadioPanel;
    QString FRadioPanelName;
    bool FRadioPanelEdited = false; // a designer's edit of the name is under way
    QString FRadioPanelNameBefore;
    bool FLoaded = false;
    bool FPopupActive = false;
    bool FLeftPressed = false;
    std::optional<QPoint> FHeldEnterAt; // an enter under a pointer that had not moved
    TLeaveGrace FLeaveGrace; // the popup kept for a pointer crossing to it
};
