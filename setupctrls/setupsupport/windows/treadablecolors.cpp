/*
 * Finds coloured text that contrasts too little with the page and puts a dark grey behind it.
 * Apply walks the document, asks BackgroundFor about each run with a colour of its own, and then
 * sets the backgrounds in a second pass.
 */
#include "treadablecolors_p.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace {

constexpr int LightestBackground = 0x40;
constexpr int BackgroundStep = 0x08;

// Undoes the sRGB gamma of one 0 to 255 channel, giving 0 to 1.
double Linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &colour)
{
    return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green())
        + 0.0722 * Linear(colour.blue());
}

struct TRun {
    int Start;
    int Length;
    QColor Background;
};

} // namespace

double TReadableColors::ContrastRatio(const QColor &first, const QColor &second)
{
    const double a = Luminance(first), b = Luminance(second);
    // The lighter colour goes on top, so the order of the arguments does not matter.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::optional<QColor> TReadableColors::BackgroundFor(const QColor &text, const QColor &page)
{
    if (ContrastRatio(text, page) >= LeastContrast)
        return std::nullopt;
    // Tries 0x40, 0x38 and so on down to 0. Red (255, 64, 64) reaches only about 3.0 on 0x40 and
    // 4.3 on 0x28, so it gets 0x20, with about 4.7.
    for (int grey = LightestBackground; grey >= 0; grey -= BackgroundStep) {
        const QColor background(grey, grey, grey);
        if (ContrastRatio(text, background) >= LeastContrast)
            return background;
    }
    return QColor(Qt::black); // dark text on a light page: nothing darker helps more
}

void TReadableColors::Apply(QTextDocument *document, const QColor &page)
{
    // Collected first: changing a format splits and merges the fragments
    // being walked.
    QVector<TRun> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Text without a colour of its own is left alone.
            if (!format.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            if (auto background = BackgroundFor(format.foreground().color(), page))
                runs.append({fragment.position(), fragment.length(), *background});
        }
    QTextCursor cursor(document);
    for (const TRun &run : runs) {
        // Merging a format moves no text, so the collected positions stay valid throughout.
        cursor.setPosition(run.Start);
        cursor.setPosition(run.Start + run.Length, QTextCursor::KeepAnchor);
        QTextCharFormat background;
        background.setBackground(run.Background);
        cursor.mergeCharFormat(background);
    }
}
