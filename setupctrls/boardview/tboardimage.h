#pragma once

#include "tpicture.h"

#include <QWidget>

class QMenuBar;
class QPainter;
class TBoardHighlight;

// The panel that shows the board photograph and carries the highlight
// circles as its children. At run time it keeps itself centred on the window
// that holds it and remembers where it stood before it first did, so that
// popups laid out against that design position move with it. There is no
// form designer for these components, so every operation takes its run-time
// path.
class TBoardImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool Scale READ Scale WRITE SetScale)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool CenterOnForm MEMBER CenterOnForm)
public:
    enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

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

    double AspectRatio() const { return FAspectRatio; }
    bool DesignRecorded() const { return FDesignRecorded; }
    int DesignLeft() const { return FDesignLeft; }
    int DesignTop() const { return FDesignTop; }
    bool IsOpaque() const;

    QRect DrawRect() const;
    // Draws the picture as a paint does; highlights use it to see what lies
    // under them without reading back the screen.
    void DrawPicture(QPainter &painter) const;
    // The auto-size query: the size the panel wants for its picture.
    bool CanAutoSize(int &newWidth, int &newHeight) const;
    bool NotifyPalette();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Stores a setting that changes how the picture is drawn; an equal value
    // changes nothing.
    void ChangeDrawing(bool &field, bool value);
    void PictureUpdated();
    void UpdateAspectRatio();
    void KeepAutoSize();
    void RecordDesignPosition();
    bool CenterOnParent();
    void StartTour();
    void SetOpaque(bool opaque);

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
};
