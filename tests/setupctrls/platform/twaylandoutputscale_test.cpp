#include "twaylandoutputscale_p.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

using TOutput = TWaylandOutputScale::TOutput;

TEST(TWaylandOutputScale, ScaleIsTheModeWidthOverTheLogicalWidth)
{
    struct Case {
        QSize Mode;
        int Transform;
        QSize Logical;
        double Scale;
    } cases[] = {
        {{1280, 1024}, 0, {1280, 1024}, 1.0},
        {{1920, 1536}, 0, {1280, 1024}, 1.5},  // the whole scale would say 2
        {{2560, 1440}, 0, {2048, 1152}, 1.25},
        {{3840, 2160}, 0, {1920, 1080}, 2.0},
        {{1920, 1080}, 1, {720, 1280}, 1.5},   // a quarter turn lays the mode's height along the width
        {{1920, 1080}, 3, {720, 1280}, 1.5},
        {{1920, 1080}, 7, {720, 1280}, 1.5},   // flipped and turned
        {{1920, 1080}, 2, {1280, 720}, 1.5},   // half a turn keeps the width
        {{1920, 1080}, 4, {1280, 720}, 1.5},
        {{}, 0, {1280, 1024}, 0.0},            // no current mode told
        {{1920, 1536}, 0, {}, 0.0},            // no logical size told
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(TWaylandOutputScale::FromSizes(c.Mode, c.Transform, c.Logical), c.Scale)
            << "mode " << c.Mode.width() << "x" << c.Mode.height() << " transform " << c.Transform
            << " logical " << c.Logical.width() << "x" << c.Logical.height();
}

TEST(TWaylandOutputScale, TheScreensOutputIsFoundByPlaceThenNameThenAsTheOnlyOne)
{
    const TOutput left{"DP-1", {1920, 1080}, 0, {0, 0, 1920, 1080}};
    const TOutput right{"HDMI-A-1", {3840, 2160}, 0, {1920, 0, 2560, 1440}};
    const QList<TOutput> both{left, right};
    struct Case {
        QList<TOutput> Outputs;
        QString Name;
        QRect Geometry;
        int Index;
    } cases[] = {
        {both, "HDMI-A-1", {1920, 0, 2560, 1440}, 1},
        {both, "", {1920, 0, 2560, 1440}, 1},
        {both, "DP-1", {1920, 0, 2560, 1440}, 1},   // the place outweighs a name that disagrees
        {both, "HDMI-A-1", {0, 0, 100, 100}, 1},    // no place fits: the name
        {both, "eDP-1", {0, 0, 100, 100}, -1},      // neither fits among several
        {{right}, "eDP-1", {0, 0, 100, 100}, 0},    // the only output holds every screen
        {{}, "DP-1", {0, 0, 1920, 1080}, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TWaylandOutputScale::Match(c.Outputs, c.Name, c.Geometry), c.Index)
            << c.Name.toStdString() << " at " << c.Geometry.x() << "," << c.Geometry.y() << " "
            << c.Geometry.width() << "x" << c.Geometry.height() << " among " << c.Outputs.size();
}

// Off Wayland nothing is asked and Qt's ratio stands.
TEST(TWaylandOutputScale, OffWaylandTheScaleIsQtsDevicePixelRatio)
{
    ASSERT_FALSE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    EXPECT_DOUBLE_EQ(TWaylandOutputScale::Of(screen), screen->devicePixelRatio());
    EXPECT_DOUBLE_EQ(TWaylandOutputScale::Of(nullptr), 1.0);
}

} // namespace
