#pragma once

#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tpicture.h"
#include "ttypedreference_p.h"

#include <QMenuBar>
#include <QPointer>
#include <QSize>
#include <QString>

// What the picture panel keeps behind its d-pointer: the picture and how
// it is drawn, the position it was designed at, the references by name and
// the sizes that decide its own, and the work behind its public functions;
// reached through Of().
class TBoardImagePrivate {
public:
    explicit TBoardImagePrivate(TBoardImage *image) : q(image) {}

    static TBoardImagePrivate &Of(const TBoardImage &image) { return *image.d; }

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

    TBoardImage *const q;

    QPointer<QMenuBar> FMenu;
    QPointer<TBoardHighlight> FFirst;
    bool FCenterOnForm = true;
    TPicture FPicture;
    bool FStretch = false;
    bool FCenter = false;
    bool FTransparent = false;
    bool FPainting = false;
    double FAspectRatio = 1.0;
    bool FScale = true;
    bool FAutoSize = true;
    TBoardImage::TAlign FAlign = TBoardImage::alNone;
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
