#pragma once

#include "tanchorset.h"

#include <QObject>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

// Qt has no anchors, so this keeps them: a child anchored to an edge keeps its
// distance to that edge when the parent is resized; anchored to both opposite
// edges it stretches; anchored to neither it keeps its centre. A child aligned
// to the top spans the parent's width at the top edge, as high as it wants.
// One instance lives on each parent that has anchored or aligned children.
class TAnchors : public QObject {
    Q_OBJECT
public:
    static void Set(QWidget *child, TAnchorSet anchors);
    static TAnchorSet Get(const QWidget *child);
    static void AlignTop(QWidget *child);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TRule {
        QPointer<QWidget> Child;
        TAnchorSet Anchors;
        bool AlignedTop = false;
        QRect Base;        // the child's bounds when the rule was last recorded
        QSize ParentBase;  // the parent's size at that moment
    };

    explicit TAnchors(QWidget *parent);
    static TAnchors *For(QWidget *parent);

    TRule &RuleFor(QWidget *child);
    void Record(TRule &rule) const;
    void Apply(TRule &rule);
    void ApplyAll();

    QWidget *FParent;
    QHash<QWidget *, TRule> FRules;
    bool FApplying = false;
};
