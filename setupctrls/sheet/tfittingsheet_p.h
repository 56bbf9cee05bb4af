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
#include <optional>

class QWidget;
class TBoardHighlight;
class TBoardImage;
class TRadioPanel;

// What the fitting sheet shows, read from a board's main window as it
// stands: the picture panel's photograph with its circles, and for each
// settings circle the chosen list entry, the jumper drawings as its popup
// shows them, what to fit in words and the panel's texts; the setup
// supporter's names and contact text. Nothing here knows a board: each
// jumper is named by its caption, and another board's window gives another
// sheet.
class TFittingSheet {
public:
    // The settings circles of the window's picture panel in the order of
    // its settings menu, one per title (twins share a block).
    static QList<TBoardHighlight *> SettingsInMenuOrder(const QWidget &window);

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
        // The jumper's designation, its caption ("485 C"), and the short mark
        // drawn under it: the caption's last word where that is a letter or
        // a number of at most two characters ("C"), else none.
        QString Designation;
        QString Mark;
        // Three pins: the bridged pair's name ("VI/O to 5V"), empty where the
        // form names none, and whether it is the lower (or right) two pins,
        // told by where the captions that name it stand, or by the state.
        QString BridgedPair;
        bool BridgedAtEnd = false;
        QString Label() const { return Designation.isEmpty() ? Name : Designation; }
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

    // An empty sheet where the window holds no picture panel.
    static TFittingSheet Read(const QWidget &window);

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
    static void ReadSupporter(TFittingSheet &sheet, const QWidget &window);
    static void ReadCircles(TFittingSheet &sheet, const TBoardImage &image,
                            const QList<TBoardHighlight *> &settings);
    static QImage SheetPhotograph(const TBoardImage &image);
    static TBlock ReadBlock(int number, const TBoardHighlight &highlight);
    static void ReadControls(TBlock &block, const TRadioPanel &panel);
    static std::optional<bool> PairAtEnd(const TBlock &block, const TDrawing &drawing);
    static QString ThreePinWords(const TDrawing &drawing);
    static QStringList Instructions(const TBlock &block);
};
