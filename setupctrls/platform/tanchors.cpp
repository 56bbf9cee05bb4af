/*
 * Moves and stretches child widgets when their parent is resized. Each parent's keeper filters the
 * events of the parent and of the children it has rules for. A rule holds the child's bounds and
 * the parent's size at one moment, and a resize computes new bounds from that base. When other
 * code moves an anchored child, the base is recorded afresh.
 */
#include "tanchors_p.h"

#include <QEvent>
#include <QWidget>

namespace {

// One axis of an anchored child: where it starts and how long it is after
// the parent grew by `delta`.
void Stretch(int &start, int &length, int delta, bool nearEdge, bool farEdge)
{
    // If the parent grows by 20, a child held at both edges gets 20 longer, one held at the far
    // edge moves by 20, and one held at neither moves by 10. Held at the near edge only, it stays
    // as it is.
    if (nearEdge && farEdge)
        length += delta;
    else if (farEdge)
        start += delta;
    else if (!nearEdge)
        start += delta / 2;
}

} // namespace

TAnchors::TAnchors(QWidget *parent)
    : QObject(parent), FParent(parent)
{
    parent->installEventFilter(this);
}

TAnchors *TAnchors::For(QWidget *parent)
{
    // Only direct children are searched, since a nested widget may have a keeper of its own. The
    // parent owns the keeper and deletes it.
    if (auto *existing = parent->findChild<TAnchors *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new TAnchors(parent);
}

void TAnchors::Set(QWidget *child, TAnchorSet anchors)
{
    // The property is written even without a parent, so Get can answer at once. A rule needs a
    // parent, because its base includes the parent's size.
    child->setProperty("anchors", int(anchors));
    if (!child->parentWidget())
        return;
    TAnchors *keeper = For(child->parentWidget());
    TRule &rule = keeper->RuleFor(child);
    rule.Anchors = anchors;
    keeper->Record(rule);
}

TAnchorSet TAnchors::Get(const QWidget *child)
{
    const QVariant stored = child->property("anchors");
    return stored.isValid() ? TAnchorSet(stored.toInt()) : TAnchorSet(akLeft | akTop);
}

void TAnchors::AlignTop(QWidget *child)
{
    // The child must already have a parent. The alignment takes effect at once, without waiting
    // for a resize.
    TAnchors *keeper = For(child->parentWidget());
    TRule &rule = keeper->RuleFor(child);
    rule.AlignedTop = true;
    keeper->Apply(rule);
}

TAnchors::TRule &TAnchors::RuleFor(QWidget *child)
{
    auto found = FRules.find(child);
    if (found != FRules.end())
        return *found;
    // The filter is installed only with a new rule. The returned reference points into FRules, so
    // use it before another rule is inserted.
    child->installEventFilter(this);
    TRule rule;
    rule.Child = child;
    rule.Anchors = akLeft | akTop;
    return *FRules.insert(child, rule);
}

void TAnchors::Record(TRule &rule) const
{
    rule.Base = rule.Child->geometry();
    rule.ParentBase = FParent->size();
}

void TAnchors::Apply(TRule &rule)
{
    if (!rule.Child)
        return;
    // While this is set, the event filter ignores the Move and Resize events that setGeometry
    // sends. Otherwise the keeper's own changes would become the new base.
    FApplying = true;
    if (rule.AlignedTop) {
        rule.Child->setGeometry(0, 0, FParent->width(), rule.Child->sizeHint().height());
    } else {
        // Starting from the base keeps rounding from adding up: with neither edge held, a parent
        // going from 100 to 103 moves a child from 40 to 41, and going back to 100 returns it to
        // 40.
        int left = rule.Base.left(), width = rule.Base.width();
        int top = rule.Base.top(), height = rule.Base.height();
        Stretch(left, width, FParent->width() - rule.ParentBase.width(),
                rule.Anchors & akLeft, rule.Anchors & akRight);
        Stretch(top, height, FParent->height() - rule.ParentBase.height(),
                rule.Anchors & akTop, rule.Anchors & akBottom);
        rule.Child->setGeometry(left, top, width, height);
    }
    FApplying = false;
}

void TAnchors::ApplyAll()
{
    for (TRule &rule : FRules)
        Apply(rule);
}

bool TAnchors::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == FParent) {
        if (type == QEvent::Resize)
            ApplyAll();
        // The filter only watches; it returns false on every path so that the widgets still get
        // their events.
        return false;
    }
    auto *child = static_cast<QWidget *>(watched);
    auto found = FRules.find(child);
    if (found == FRules.end())
        return false;
    // A rule belongs to one parent, so it ends when the child leaves or is destroyed. The iterator
    // must not be used after the erase.
    if (type == QEvent::ParentChange || type == QEvent::Destroy) {
        child->removeEventFilter(this);
        FRules.erase(found);
    } else if ((type == QEvent::Move || type == QEvent::Resize) && !FApplying && !found->AlignedTop) {
        // Bounds set by code become the new base, as they would for a
        // control whose anchors were set before it was moved.
        Record(*found);
    }
    return false;
}
