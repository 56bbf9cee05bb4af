#pragma once

#include <QColor>
#include <optional>

class QTextDocument;

// Keeps coloured text readable: a run whose colour stands out too little
// from the page behind it (light yellow on light grey) gets a dark
// background of its own, the lightest grey that brings the contrast to the
// least that readable text needs. The text and its colours stay as they are.
class TReadableColors {
public:
    static constexpr double LeastContrast = 4.5;

    // The contrast ratio of two colours, from 1 (equal) to 21 (black on
    // white), from their relative luminances.
    static double ContrastRatio(const QColor &first, const QColor &second);
    // The background that makes `text` readable, or none when it is on `page`.
    static std::optional<QColor> BackgroundFor(const QColor &text, const QColor &page);
    // Gives every coloured run of `document` that is hard to read on `page`
    // its background.
    static void Apply(QTextDocument *document, const QColor &page);
};
