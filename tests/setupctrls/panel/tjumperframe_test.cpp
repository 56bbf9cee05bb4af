/*
 * Runs the same tests on two- and three-pin jumpers to pin down what they inherit from
 * TJumperFrame. TJumperKind supplies what differs between them, the upright size and the way to
 * fit the jumper, and the typed suite hands it to each test as Kind. Looks are compared on images
 * taken by TJumperShot, repaints are counted by TPaintCounter on a shown jumper.
 */
#include "tjumpershot.h"
#include "tpaintcounter.h"
#include "tradiopanel.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

// What the two- and three-pin jumpers share as jumper frames: the look of a
// new one, colours, background, turning and repaints.
namespace {

// Read when asked, because the button colour depends on the platform and style the tests run
// under.
QColor ButtonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// Left undefined on purpose of use: a jumper type added to TJumperTypes without its own
// specialisation does not compile.
template <typename TJumper>
struct TJumperKind;

template <>
struct TJumperKind<TTwoJumper> {
    static constexpr QSize Upright{34, 18};
    static void Fit(TTwoJumper &jumper) { jumper.SetClosed(true); }
};

template <>
struct TJumperKind<TThreeJumper> {
    static constexpr QSize Upright{43, 18};
    // Either fitted state would do here; the tests only need a jumper that covers pins.
    static void Fit(TThreeJumper &jumper) { jumper.SetJumperState(jsRight); }
};

template <typename TJumper>
class TJumperFrames : public testing::Test {
protected:
    using Kind = TJumperKind<TJumper>;
};

using TJumperTypes = testing::Types<TTwoJumper, TThreeJumper>;
TYPED_TEST_SUITE(TJumperFrames, TJumperTypes);

TYPED_TEST(TJumperFrames, NewJumperIsAnOpenHeaderLyingFlat)
{
    TypeParam jumper;
    EXPECT_EQ(jumper.size(), TestFixture::Kind::Upright);
    EXPECT_EQ(jumper.Orientation(), otUp);
    EXPECT_EQ(jumper.BaseColor(), 0x808080u);
    // Colours hold red in the lowest byte: 0x000080 is drawn as maroon (0x80, 0, 0) and 0x00FFFF
    // as yellow (0xFF, 0xFF, 0).
    EXPECT_EQ(jumper.JumperColor(), 0x000080u);
    EXPECT_EQ(jumper.PinColor(), 0x00FFFFu);
    EXPECT_EQ(jumper.BorderStyle(), bsSingle);
}

TYPED_TEST(TJumperFrames, DisabledJumperIsDrawnLikeAnEnabledOne)
{
    for (const bool fitted : {false, true}) {
        TypeParam enabled;
        TypeParam disabled;
        if (fitted) {
            TestFixture::Kind::Fit(enabled);
            TestFixture::Kind::Fit(disabled);
        }
        disabled.setEnabled(false);
        EXPECT_EQ(TJumperShot(disabled).Image(), TJumperShot(enabled).Image()) << "fitted " << fitted;
    }
}

TYPED_TEST(TJumperFrames, BackgroundIsTheOptionPanelColourElseTheButtonFace)
{
    const QColor panelColour(0x20, 0x60, 0xA0);
    TRadioPanel panel;
    panel.SetColor(panelColour);
    QWidget plain;
    QPalette palette = plain.palette();
    // Both roles get the panel's colour, so a jumper that took its background from a plain
    // parent's palette would fail the second check.
    palette.setColor(QPalette::Window, panelColour);
    palette.setColor(QPalette::Button, panelColour);
    plain.setPalette(palette);
    // The parent owns the new jumper and deletes it, so the dereferenced pointer is not lost.
    EXPECT_EQ(TJumperShot(*new TypeParam(&panel)).At(0, 0), TJumperShot::Name(panelColour));
    EXPECT_EQ(TJumperShot(*new TypeParam(&plain)).At(0, 0), TJumperShot::Name(ButtonFace()));
}

TYPED_TEST(TJumperFrames, SwapsItsSizeAtThePaintAfterTurningOnceShown)
{
    TypeParam jumper;
    // grab() paints the widget without a window; this first paint comes before the turn, the next
    // one does the swap, for example from 43 × 18 to 18 × 43.
    jumper.grab();
    jumper.SetOrientation(otRight);
    EXPECT_EQ(jumper.size(), TestFixture::Kind::Upright); // the writer never resizes
    jumper.grab();
    EXPECT_EQ(jumper.size(), TestFixture::Kind::Upright.transposed());
}

TYPED_TEST(TJumperFrames, SharedPropertiesRepaintOnlyForANewValue)
{
    // WriteCurrent writes the value a new jumper already has, so these entries must follow the
    // defaults checked in NewJumperIsAnOpenHeaderLyingFlat. The writers take the base class, which
    // lets one table serve both jumper types.
    const struct {
        const char *Property;
        std::function<void(TJumperFrame &)> WriteCurrent;
        std::function<void(TJumperFrame &)> WriteOther;
    } cases[] = {
        {"Orientation", [](TJumperFrame &j) { j.SetOrientation(otUp); },
         [](TJumperFrame &j) { j.SetOrientation(otDown); }},
        {"BaseColor", [](TJumperFrame &j) { j.SetBaseColor(0x808080); },
         [](TJumperFrame &j) { j.SetBaseColor(0x808081); }},
        {"JumperColor", [](TJumperFrame &j) { j.SetJumperColor(0x000080); },
         [](TJumperFrame &j) { j.SetJumperColor(0x000081); }},
        {"PinColor", [](TJumperFrame &j) { j.SetPinColor(0x00FFFF); },
         [](TJumperFrame &j) { j.SetPinColor(0x00FFFE); }},
        {"BorderStyle", [](TJumperFrame &j) { j.SetBorderStyle(bsSingle); },
         [](TJumperFrame &j) { j.SetBorderStyle(bsNone); }},
    };
    for (const auto &c : cases) {
        TypeParam jumper;
        jumper.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&jumper));
        TPaintCounter counter(jumper);
        // Paints caused by showing the window must be over before counting starts, or they would
        // be charged to WriteCurrent.
        counter.Settle();
        c.WriteCurrent(jumper);
        EXPECT_EQ(counter.PaintsAfterEvents(), 0) << c.Property;
        c.WriteOther(jumper);
        // The platform may paint more than once for one change, so only a lower bound is certain.
        EXPECT_GE(counter.PaintsAfterEvents(), 1) << c.Property;
    }
}

} // namespace
