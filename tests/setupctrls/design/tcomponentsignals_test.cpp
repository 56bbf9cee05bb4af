#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// The components' events as Qt signals, so that a form's connections, a
// form designer's signal editor and any host can wire them.
namespace {

// A state property tells of each change once, with the new value, and of
// no write that keeps the value.
TEST(ComponentSignals, StatePropertiesNotifyEachChange)
{
    struct TCase {
        QObject *Component;
        const char *Property;
        QVariant Value;
    };
    TTwoJumper two;
    TThreeJumper three;
    const TCase cases[] = {
        {&two, "Closed", true},
        {&three, "JumperState", QVariant::fromValue(jsRight)},
    };
    for (const TCase &c : cases) {
        const QMetaObject *meta = c.Component->metaObject();
        const QMetaProperty property = meta->property(meta->indexOfProperty(c.Property));
        ASSERT_TRUE(property.hasNotifySignal()) << c.Property;
        QSignalSpy changes(c.Component, property.notifySignal());
        ASSERT_TRUE(property.write(c.Component, c.Value));
        ASSERT_TRUE(property.write(c.Component, c.Value));
        ASSERT_EQ(changes.size(), 1) << c.Property;
        EXPECT_EQ(changes.at(0).at(0).toInt(), c.Value.toInt()) << c.Property;
    }
}

// A refused write is no change: a three-pin jumper that may not be open
// stays where it was.
TEST(ComponentSignals, RefusedStateIsNoChange)
{
    TThreeJumper three;
    three.SetAllowOpen(false);
    QSignalSpy changes(&three, &TThreeJumper::jumperStateChanged);
    three.SetJumperState(jsOpen);
    EXPECT_TRUE(changes.isEmpty());
}

// The picture panel's click is its own: a click on one of its circles is
// the circle's.
TEST(ComponentSignals, PanelAndCircleEachReportTheirOwnClicks)
{
    TBoardImage image;
    image.SetAutoSize(false);
    image.resize(200, 200);
    auto *circle = new TBoardHighlight(&image);
    circle->setGeometry(10, 10, 40, 40);
    image.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    QSignalSpy panelClicks(&image, &TBoardImage::clicked);
    QSignalSpy circleClicks(circle, &TBoardHighlight::clicked);

    QTest::mouseClick(circle, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(circleClicks.size(), 1);
    EXPECT_TRUE(panelClicks.isEmpty());

    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(panelClicks.size(), 1);
    EXPECT_EQ(circleClicks.size(), 1);

    QTest::mouseClick(&image, Qt::RightButton, {}, QPoint(150, 150));
    EXPECT_EQ(panelClicks.size(), 1);
}

} // namespace
