#pragma once

#include "tpicture.h"
#include "ttypedreference.h"

#include <QWidget>

class QMenuBar;
class QPainter;
class TBoardHighlight;

// The panel that shows the board photograph and carries the highlight
// circles as its children. At run time it keeps itself centred on the window
// that holds it and remembers where it stood before it first did, so that
// popups laid out against that design position move with it.
//
// While designed in a form designer it neither centres itself nor moves:
// it keeps its height at the picture's aspect ratio (Scale) and shows its
// bounds with a dashed frame.
//
// A form stores the picture as a file or resource path, and First and Menu
// as object names, which Loaded() resolves once the whole form exists.
// Forms set properties through the Qt-style setters, as uic generates them.
class TBoardImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString First READ FirstName WRITE setFirst)
    Q_PROPERTY(QString Menu READ MenuName WRITE setMenu)
    Q_PROPERTY(bool CenterOnForm READ IsCenteredOnForm WRITE setCenterOnForm)
    Q_PROPERTY(bool Scale READ Scale WRITE setScale)
    Q_PROPERTY(bool Center READ Center WRITE setCenter)
    Q_PROPERTY(QString Picture READ PictureSource WRITE setPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(TAlign Align READ Align WRITE setAlign)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
public:
    enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
    Q_ENUM(TAlign)

    explicit TBoardImage(QWidget *parent = nullptr);

    TPicture &Picture() { return FPicture; }
    const TPicture &Picture() const { return FPicture; }
    void SetPicture(const TPicture &value);

    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    bool Scale() const { return FScale; }
    void SetScale(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value) { FAlign = value; }

    QMenuBar *Menu = nullptr;
    TBoardHighlight *First = nullptr;
    bool CenterOnForm = true;

    // The picture's file or resource path, empty when the picture was given
    // otherwise. A path that holds no readable JPEG is reported on standard
    // error and leaves the picture as it was; the path is kept.
    const QString &PictureSource() const { return FPictureSource; }
    void setPicture(const QString &source);
    QString FirstName() const;
    void setFirst(const QString &name);
    QString MenuName() const;
    void setMenu(const QString &name);
    // Resolves First and Menu by name in the window that holds the panel.
    Q_INVOKABLE void Loaded();
    // Ends the edits of First and Menu typed while designed; gives the
    // properties whose typed name was refused.
    Q_INVOKABLE QStringList FinishReferenceEdits();

    bool IsCenteredOnForm() const { return CenterOnForm; }
    void setCenterOnForm(bool value) { CenterOnForm = value; }
    void setScale(bool value) { SetScale(value); }
    void setCenter(bool value) { SetCenter(value); }
    void setStretch(bool value) { SetStretch(value); }
    void setTransparent(bool value) { SetTransparent(value); }
    void setAlign(TAlign value) { SetAlign(value); }
    void setAutoSize(bool value);

    double AspectRatio() const { return FAspectRatio; }
    bool DesignRecorded() const { return FDesignRecorded; }
    int DesignLeft() const { return FDesignLeft; }
    int DesignTop() const { return FDesignTop; }
    bool IsOpaque() const;

    QRect DrawRect() const;
    // Draws the picture as a paint does; highlights use it to see what lies
    // under them without reading back the screen.
    void DrawPicture(QPainter &painter) const;
    // The dashed frame that shows the panel's bounds while it is designed;
    // highlights draw it under themselves too, so that it runs on unbroken.
    void DrawDesignFrame(QPainter &painter) const;

signals:
    // The left button went down and up over the panel itself, not over one
    // of its circles.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Stores a setting that changes how the picture is drawn; an equal value
    // changes nothing.
    void ChangeDrawing(bool &field, bool value);
    void PictureUpdated();
    void UpdateAspectRatio();
    void KeepAutoSize();
    void AutoSizeTo(QSize wanted);
    // The size the panel wants for its picture, along the edges its
    // alignment leaves free.
    QSize SizeForPicture() const;
    void RecordDesignPosition();
    bool CenterOnParent();
    void StartTour();
    void SetOpaque(bool opaque);
    void LoadPicture();
    void RetryDesignPicture();
    void ResolveFirst();
    void ResolveMenu();
    void KeepDesignAspect();

    TPicture FPicture;
    bool FStretch = false;
    bool FCenter = false;
    bool FTransparent = false;
    bool FPainting = false;
    double FAspectRatio = 1.0;
    bool FScale = true;
    bool FAutoSize = true;
    TAlign FAlign = alNone;
    bool FDesignRecorded = false;
    int FDesignLeft = 0;
    int FDesignTop = 0;
    QString FPictureSource;
    QString FFirstName;
    QString FMenuName;
    TTypedReference FFirstTyped;
    TTypedReference FMenuTyped;
    bool FLoaded = false;
    bool FLeftPressed = false;
    QSize FGivenSize;   // the size last given from outside, before the picture sized the panel
    QSize FAutoSizedTo; // the size the picture last gave
};
