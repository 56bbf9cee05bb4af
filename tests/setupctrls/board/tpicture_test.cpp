#include "testpictures.h"
#include "tpicture.h"

#include <gtest/gtest.h>

namespace {

// A copy takes the graphic and the change handler, and from then on is a
// picture of its own: changing either leaves the other as it was.
TEST(TPicture, ACopyIsAPictureOfItsOwn)
{
    int changes = 0;
    TPicture original = SolidPicture(40, 30);
    original.SetOnChange([&changes] { ++changes; });

    TPicture copy = original;
    ASSERT_TRUE(copy.HasGraphic());
    EXPECT_EQ(copy.Width(), 40);
    copy.Clear();
    EXPECT_EQ(changes, 1); // the handler came along
    EXPECT_TRUE(original.HasGraphic());

    TPicture assigned;
    assigned = original;
    original.SetGraphic(*SolidPicture(8, 6).Graphic());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(assigned.Width(), 40);
    EXPECT_EQ(original.Width(), 8);
}

// Assign takes the graphic only: the picture keeps telling its own handler.
TEST(TPicture, AssignKeepsTheHandler)
{
    int mine = 0, theirs = 0;
    TPicture picture;
    picture.SetOnChange([&mine] { ++mine; });
    TPicture source = SolidPicture(20, 10);
    source.SetOnChange([&theirs] { ++theirs; });

    picture.Assign(source);
    EXPECT_EQ(picture.Height(), 10);
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(theirs, 0);
    picture.Clear();
    EXPECT_EQ(mine, 2);
    EXPECT_TRUE(source.HasGraphic());
}

} // namespace
