#pragma once

#include <QFlags>

// The edges of its parent a control keeps its distance to as the parent
// is resized; left and top by default.
enum TAnchorKind {
    akLeft = 0x1,
    akTop = 0x2,
    akRight = 0x4,
    akBottom = 0x8,
};
Q_DECLARE_FLAGS(TAnchorSet, TAnchorKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchorSet)
