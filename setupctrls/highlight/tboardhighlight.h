#pragma once

#include "setupctrls_export.h"
#include "tcolor.h"
#include "thighlighttypes.h"
#include "tradiopanel.h"

#include <QAction>
#include <QMenuBar>
#include <QWidget>
#include <memory>

class TBoardHighlightPrivate;

// The translucent ring laid over one connector or jumper block of the board
// photograph, as a child of the picture panel. Hovering it opens a popup
// window with its option panel; clicking it, or moving into the popup, pins
// that popup. It lists itself in the main menu under its type's menu.
//
// Twins: highlights on the same picture panel with an equal title and type
// act as one (one popup, one menu entry, lit, pinned and closed together);
// see THighlightTwins. The popup window is THighlightPopup's, the menu entry
// THighlightMenuEntry's and the RadioPanel reference
// THighlightPanelReference's; the highlight keeps its properties and events.
//
// At run time the looks are built once, at the first paint. While designed
// in a form designer they are rebuilt at every paint, so that a change of
// type or size shows at once, and no menu entry is made.
//
// A form stores RadioPanel as the panel's object name, which Loaded()
// resolves once the whole form exists. Forms set properties through the
// Qt-style setters, as uic generates them.
class SETUPCTRLS_EXPORT TBoardHighlight : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE setCreatePopup)
    Q_PROPERTY(THighlightTypes::THighlightType HighlightType READ HighlightType WRITE setHighlightType)
    Q_PROPERTY(QString RadioPanel READ RadioPanelName WRITE setRadioPanel)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
public:
    explicit TBoardHighlight(QWidget *parent = nullptr);
    ~TBoardHighlight() override;

    // Appearance.
    THighlightType HighlightType() const;
    void SetHighlightType(THighlightType value);
    TColor TintColor() const;
    float NormalBlend() const;
    float HoverBlend() const;
    float BrightBlend() const;

    // Titles, option panel and main menu.
    const QString &Title() const;
    void SetTitle(const QString &value);
    const QString &DisplayTitle() const;
    const QString &IdentTitle() const;
    TRadioPanel *RadioPanel() const;
    // Refused silently when another highlight, not a twin, has the panel.
    void SetRadioPanel(TRadioPanel *value);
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
    // gives the properties whose typed name was refused. A Title or
    // HighlightType edited so that the circle would share its panel with a
    // circle of another title or type goes back, with a box that says why.
    Q_INVOKABLE QStringList FinishReferenceEdits();

    // Whether hovering the circle opens a popup; true by default.
    bool CreatePopup() const;
    void setCreatePopup(bool value);
    void setHighlightType(THighlightType value);
    void setTitle(const QString &value);
    QMenuBar *BoardMenu() const;
    void MenuItemClick(QObject *sender);
    void PreviousClick(QObject *sender);
    void NextClick(QObject *sender);
    void DoneClick(QObject *sender);

    // Hover, click and the popup window.
    bool Hovered() const;
    bool Pinned() const;
    bool PopupActive() const;
    // The pointer came onto, or went off, the circle: this highlight and
    // its twins follow.
    void MouseEnter();
    void MouseLeave();
    void Click();
    void Pin();
    // The popup became, or stopped being, the active window: lit so on this
    // highlight and its twins.
    void SetPopupActive(bool value);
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
    // The component set's own parts and the tests reach what lies behind
    // the d-pointer through the private class.
    friend class TBoardHighlightPrivate;

    const std::unique_ptr<TBoardHighlightPrivate> d;
};
