/*
 * Finds the highlights that act together by scanning the children of their common parent at each
 * call, so no list of twins has to be kept up to date. ForAll and ForOthers share one walk, which
 * does nothing off a picture panel. PanelOwner scans the same way but leaves twins out.
 */
#include "thighlighttwins_p.h"

#include "tboardhighlight.h"
#include "tboardimage.h"

#include <QPointer>
#include <typeinfo>

namespace {

bool IsExactly(const QObject *object, const std::type_info &type)
{
    // typeid of a dereferenced object gives its run-time class, so a subclass does not match, as
    // it would with qobject_cast. The null test comes first because typeid throws on a
    // dereferenced null pointer.
    return object && typeid(*object) == type;
}

} // namespace

bool THighlightTwins::OnPicturePanel(const TBoardHighlight *highlight)
{
    return IsExactly(highlight->parentWidget(), typeid(TBoardImage));
}

bool THighlightTwins::AreTwins(const TBoardHighlight *one, const TBoardHighlight *other)
{
    return other->Title() == one->Title() && other->HighlightType() == one->HighlightType();
}

void THighlightTwins::ForAll(TBoardHighlight *highlight, const TStep &step)
{
    ForEach(highlight, true, step);
}

void THighlightTwins::ForOthers(TBoardHighlight *highlight, const TStep &step)
{
    ForEach(highlight, false, step);
}

// The twins are collected before the first step runs: a step may bring
// highlights to the front and so reorder the parent's children, and each twin
// must still be reached exactly once.
void THighlightTwins::ForEach(TBoardHighlight *highlight, bool includeSelf, const TStep &step)
{
    if (!OnPicturePanel(highlight))
        return;
    QList<QPointer<TBoardHighlight>> twins;
    // Steps run in child order, so with includeSelf the highlight is not necessarily the first.
    for (QObject *child : highlight->parentWidget()->children()) {
        if (!IsExactly(child, typeid(TBoardHighlight)))
            continue;
        auto *other = static_cast<TBoardHighlight *>(child);
        if ((other != highlight || includeSelf) && AreTwins(highlight, other))
            twins.append(other);
    }
    // A step may delete a later twin; its QPointer is then null and it is skipped.
    for (const QPointer<TBoardHighlight> &twin : twins)
        if (twin)
            step(twin);
}

const TBoardHighlight *THighlightTwins::PanelOwner(const TBoardHighlight *highlight,
                                                   const TRadioPanel *panel)
{
    // Any parent will do here, not just a picture panel.
    if (!highlight->parentWidget())
        return nullptr;
    for (const QObject *child : highlight->parentWidget()->children()) {
        if (child == highlight || !IsExactly(child, typeid(TBoardHighlight)))
            continue;
        const auto *other = static_cast<const TBoardHighlight *>(child);
        // Twins share one popup, so a twin with the same panel does not count as another owner.
        if (other->RadioPanel() == panel && !AreTwins(highlight, other))
            return other;
    }
    return nullptr;
}
