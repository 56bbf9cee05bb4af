#pragma once

#include "setupctrls_export.h"
#include "tpicture.h"

#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <memory>

class QPainter;
class TBoardHighlight;
class TBoardImagePrivate;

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
class SETUPCTRLS_EXPORT TBoardImage : public QWidget {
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
    ~TBoardImage() override;

    TPicture &Picture();
    const TPicture &Picture() const;
    void SetPicture(const TPicture &value);

    bool Stretch() const;
    void SetStretch(bool value);
    bool Center() const;
    void SetCenter(bool value);
    bool Scale() const;
    void SetScale(bool value);
    bool Transparent() const;
    void SetTransparent(bool value);
    bool AutoSize() const;
    void SetAutoSize(bool value);
    TAlign Align() const;
    void SetAlign(TAlign value);

    // The menu bar the circles list themselves in, and the circle the
    // guided tour starts with. Guarded: a form's connection or a host may
    // delete either while the panel lives, and they then read null.
    QMenuBar *Menu() const;
    void SetMenu(QMenuBar *menu);
    TBoardHighlight *First() const;
    void SetFirst(TBoardHighlight *highlight);

    // The picture's file or resource path, empty when the picture was given
    // otherwise. A path that holds no readable JPEG is reported on standard
    // error and leaves the picture as it was; the path is kept.
    const QString &PictureSource() const;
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

    // At run time the panel keeps itself centred on its window; true by
    // default.
    bool IsCenteredOnForm() const;
    void setCenterOnForm(bool value);
    void setScale(bool value) { SetScale(value); }
    void setCenter(bool value) { SetCenter(value); }
    void setStretch(bool value) { SetStretch(value); }
    void setTransparent(bool value) { SetTransparent(value); }
    void setAlign(TAlign value) { SetAlign(value); }
    void setAutoSize(bool value);

    // Where the panel stood before it first centred itself.
    int DesignLeft() const;
    int DesignTop() const;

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
    // The component set's own parts and the tests reach what lies behind
    // the d-pointer through the private class.
    friend class TBoardImagePrivate;

    const std::unique_ptr<TBoardImagePrivate> d;
};
