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
// entry, the jumper drawings as its popup shows them, what to fit in words
// and the panel's texts. Nothing here knows the board; another board's
// window gives another sheet.
class TFittingSheet {
public:
    // A circle on the photograph, in the photograph's own pixels.
    struct TCircle {
        QRectF Place;
        QString Title;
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
        bool ThreePins = false;
        // A two-pin jumper's cap is on, or a three-pin jumper bridges a pair.
        bool Fitted = false;
        // A two-pin jumper's name on the sheet: the caption above it and its
        // letter from the left ("232 A"); empty under no caption.
        QString Group;
        QChar Letter;
        // Three pins: the bridged pair's name ("VI/O to 5V") and whether it
        // is the lower (or right) two pins, told by where the captions that
        // name it stand.
        QString BridgedPair;
        bool BridgedAtEnd = false;
        QString Label() const { return Group.isEmpty() ? QString() : Group + u' ' + Letter; }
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
        // Check boxes that the panel shows now, as "caption: fitted" or "open".
        QStringList Options;
        // What to fit, in words, one sentence a line.
        QStringList Instructions;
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

    // How the board lies in the photograph, named by the circle at its top
    // edge; empty when no circle is there.
    QString Orientation() const;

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
    static QImage SheetPhotograph(const TMainForm &form);
    static TBlock ReadBlock(int number, const TBoardHighlight &highlight);
    static void ReadControls(TBlock &block, const TRadioPanel &panel);
    static void NameTwoPinDrawings(TBlock &block);
    static bool PairAtEnd(const TBlock &block, const TDrawing &drawing);
    static QStringList Instructions(const TBlock &block);
};
