#include "townerminimising_p.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Not every window manager takes a tool window or dialog off the screen
// with its minimised owner; the owned window hears of it either way.
TEST(TOwnerMinimising, OwnedWindowHearsItsOwnerMinimisedAndRestored)
{
    QWidget owner;
    auto *child = new QWidget(&owner); // the owned window's parent may be a control
    auto *owned = new QWidget(child, Qt::Tool);
    int minimised = 0, restored = 0;
    TOwnerMinimising::Follow(owned, [&] { ++minimised; }, [&] { ++restored; });
    owner.show();

    owner.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(minimised, 1);
    EXPECT_EQ(restored, 0);
    owner.setWindowState(Qt::WindowMinimized | Qt::WindowMaximized); // still minimised
    EXPECT_EQ(minimised, 1);
    owner.setWindowState(Qt::WindowMaximized);
    EXPECT_EQ(restored, 1);

    delete owned; // the watch ends with the owned window
    owner.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(minimised, 1);
}

} // namespace
