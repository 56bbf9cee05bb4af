#include "tcheckmarkmenustyle_p.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// A menu with a checkable entry above a plain one of the same text.
struct TTwoEntries {
    QMenu Menu;
    QAction *Checkable = Menu.addAction("Entry");
    QAction *Plain = Menu.addAction("Entry");

    TTwoEntries() { Checkable->setCheckable(true); }

    bool EntriesLookAlike()
    {
        const QImage image = Menu.grab().toImage();
        // Inset: the menu's frame runs along the first entry's top and the
        // last entry's bottom.
        const QMargins frame(2, 2, 2, 2);
        return image.copy(Menu.actionGeometry(Checkable) - frame)
            == image.copy(Menu.actionGeometry(Plain) - frame);
    }
};

TEST(TCheckMarkMenuStyle, UncheckedEntriesShowNoBoxAndCheckedOnesTheirMark)
{
    TTwoEntries plainStyle;
    ASSERT_FALSE(plainStyle.EntriesLookAlike()) << "the toolkit's style draws no box to hide here";

    TTwoEntries styled;
    TCheckMarkMenuStyle::Apply(&styled.Menu);
    EXPECT_TRUE(styled.EntriesLookAlike());
    styled.Checkable->setChecked(true);
    EXPECT_FALSE(styled.EntriesLookAlike());
    EXPECT_TRUE(styled.Checkable->isCheckable());
}

} // namespace
