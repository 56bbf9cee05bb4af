#pragma once

#include <functional>

class TBoardHighlight;
class TRadioPanel;

// Highlights on the same picture panel with an equal title and type are
// twins and act as one: one popup, one menu entry, lit, pinned and closed
// together. Only highlights of exactly this class on exactly a picture panel
// take part.
class THighlightTwins {
public:
    using TStep = std::function<void(TBoardHighlight *)>;

    static bool OnPicturePanel(const TBoardHighlight *highlight);
    static bool AreTwins(const TBoardHighlight *one, const TBoardHighlight *other);
    // `step` for the highlight and each of its twins.
    static void ForAll(TBoardHighlight *highlight, const TStep &step);
    // `step` for each of its twins, without the highlight itself.
    static void ForOthers(TBoardHighlight *highlight, const TStep &step);
    // Another highlight on the same parent, not a twin, that has `panel`.
    static const TBoardHighlight *PanelOwner(const TBoardHighlight *highlight,
                                             const TRadioPanel *panel);

private:
    static void ForEach(TBoardHighlight *highlight, bool includeSelf, const TStep &step);
};
