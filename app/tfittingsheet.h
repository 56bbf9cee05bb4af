#pragma once

#include "tcolor.h"
#include "thighlighttypes.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class TBoardHighlight;
class TMainForm;
class TRadioPanel;

// What the fitting sheet shows, read from the main window as it stands: the
// photograph with its circles, and for each settings circle the chosen list
// entry, the jumper drawings as its popup shows them and the panel's texts.
// Nothing here knows the board; another board's window gives another sheet.
class TFittingSheet {
public:
    // A circle on the photograph, in the photograph's own pixels.
    struct TCircle {
        QRectF Place;
        THighlightType Type = htOptions;
        TColor Tint = 0;
        float NormalBlend = 0;
        // The number of its settings block; 0 for a circle that only informs.
        int Block = 0;
    };

    // A jumper drawing rendered at one pixel per screen pixel; its place is in
    // the option panel's pixels.
    struct TDrawing {
        QString Name;
        QRect Place;
        QImage Picture;
    };

    // A caption beside the drawings ("232", "3.3V", ...), in panel pixels.
    struct TCaption {
        QRect Place;
        QString Text;
        Qt::Alignment Alignment;
        QFont Font;
    };

    // One settings circle's option panel.
    struct TBlock {
        int Number = 0;
        QString Title;
        QString Choice;
        // Check boxes that the panel shows now, as "caption: on" or "off".
        QStringList Options;
        // The panel's fill, behind the drawings as in the popup.
        QColor Background;
        QList<TDrawing> Drawings;
        QList<TCaption> Captions;
        QString Description;
        // Wrapped panel texts (warnings); Bold as the panel shows them.
        struct TNote {
            QString Text;
            bool Bold = false;
        };
        QList<TNote> Notes;

        // What the drawings and their captions cover, in panel pixels.
        QRect DrawingArea() const;
    };

    static TFittingSheet Read(const TMainForm &form);

    QString BoardName;
    QString CompanyName;
    QDate Date;
    QImage Photograph;
    QList<TCircle> Circles;
    QList<TBlock> Blocks;
    QString SupportText;
    QString Version;

private:
    static QList<TBoardHighlight *> SettingsInMenuOrder(const TMainForm &form);
    static void ReadCircles(TFittingSheet &sheet, const TMainForm &form,
                            const QList<TBoardHighlight *> &settings);
    static TBlock ReadBlock(int number, const TBoardHighlight &highlight);
    static void ReadControls(TBlock &block, const TRadioPanel &panel);
};
