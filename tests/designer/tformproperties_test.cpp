/*
 * Sets the published properties of highlights, jumpers, radio panels and picture panels through
 * setProperty, as a form loader does, and checks the result through the typed getters. Plain
 * values take effect at once. References are given as object names: before TFormLoading::Finish
 * they are only held, Finish looks them up in the form, and after it the setter resolves them
 * itself. Bad paths and names are reported in the static list of TWarnings, which has to be
 * emptied before lines are counted.
 */
#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tformloading.h"
#include "tradiopanel.h"
#include "tthreejumper.h"
#include "ttwojumper.h"
#include "twarnings.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaProperty>
#include <gtest/gtest.h>

// The published properties as a form file stores them and a form designer
// edits them: value names for enumerations, QColor for colours, paths for
// the picture and object names for references resolved after loading.
namespace {

TEST(FormProperties, EnumerationsAreEditableByTheirValueNames)
{
    struct TCase {
        // A QObject pointer lets one loop serve four classes, as everything goes through the
        // meta-object.
        QObject *Component;
        const char *Property;
        const char *ValueName;
        int Value;
    };
    TBoardHighlight highlight;
    TTwoJumper twoPin;
    TThreeJumper threePin;
    TBoardImage image;
    const TCase cases[] = {
        {&highlight, "HighlightType", "htOptions", htOptions},
        {&highlight, "HighlightType", "htCalibration", htCalibration},
        {&twoPin, "Orientation", "otLeft", otLeft},
        {&twoPin, "BorderStyle", "bsNone", bsNone},
        {&threePin, "JumperState", "jsRight", jsRight},
        {&threePin, "Orientation", "otDown", otDown},
        {&image, "Align", "alClient", TBoardImage::alClient},
    };
    for (const TCase &c : cases) {
        const QMetaObject *meta = c.Component->metaObject();
        // An unknown property name gives index -1 and an invalid QMetaProperty, which the next
        // check reports as a failure.
        const QMetaProperty property = meta->property(meta->indexOfProperty(c.Property));
        ASSERT_TRUE(property.isEnumType()) << c.Property;
        ASSERT_TRUE(property.isDesignable()) << c.Property;
        EXPECT_EQ(property.enumerator().keyToValue(c.ValueName), c.Value) << c.ValueName;
        // A form file names the value; a loader writes it as the name or as its number.
        ASSERT_TRUE(c.Component->setProperty(c.Property, QString::fromLatin1(c.ValueName))) << c.ValueName;
        EXPECT_EQ(c.Component->property(c.Property).toInt(), c.Value) << c.ValueName;
    }
    // Rows for the same property overwrite each other, so the highlight ends with htCalibration,
    // the later of its two values.
    EXPECT_EQ(highlight.HighlightType(), htCalibration);
    EXPECT_EQ(twoPin.Orientation(), otLeft);
    EXPECT_EQ(twoPin.BorderStyle(), bsNone);
    EXPECT_EQ(threePin.JumperState(), jsRight);
    EXPECT_EQ(image.Align(), TBoardImage::alClient);
}

TEST(FormProperties, ColoursAreQColorsOverTheStoredValues)
{
    TTwoJumper jumper;
    // A new jumper has these colours before anything is set; a change of the defaults shows up
    // here.
    EXPECT_EQ(jumper.property("BaseColor").value<QColor>(), QColor(128, 128, 128));
    EXPECT_EQ(jumper.property("JumperColor").value<QColor>(), QColor(128, 0, 0));
    EXPECT_EQ(jumper.property("PinColor").value<QColor>(), QColor(255, 255, 0));
    // Red 0x12, green 0x34 and blue 0x56 are stored as blue, green, red from the highest byte
    // down, which gives 0x563412.
    jumper.setProperty("PinColor", QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(jumper.PinColor(), 0x563412u); // red in the lowest byte

    TRadioPanel panel;
    panel.setProperty("Color", QColor(Qt::white));
    EXPECT_EQ(panel.Color(), QColor(Qt::white));
}

TEST(FormProperties, TextsAndLinesAndNumbers)
{
    TRadioPanel panel;
    panel.setProperty("Lines", QStringList{"first", "second"});
    panel.setProperty("MemoHeight", 30);
    panel.setProperty("RadioEnabled", true);
    EXPECT_EQ(panel.Lines(), (QStringList{"first", "second"}));
    EXPECT_EQ(panel.MemoHeightValue(), 30);
    EXPECT_TRUE(panel.IsRadioEnabled());

    TBoardHighlight highlight;
    highlight.setProperty("Title", "PC/104+ Connector");
    highlight.setProperty("CreatePopup", false);
    // The space, the slash and the plus sign are dropped, leaving only letters and digits.
    EXPECT_EQ(highlight.IdentTitle(), "PC104Connector");
    EXPECT_FALSE(highlight.CreatePopup());
}

TEST(FormProperties, ThePictureIsAResourceOrFilePath)
{
    TBoardImage image;
    image.setObjectName("BoardImage1");
    QImage pixels(30, 20, QImage::Format_RGB32);
    pixels.fill(Qt::darkGreen);
    const QString path = QDir::temp().filePath("formproperties-picture.jpg");
    ASSERT_TRUE(pixels.save(path, "JPEG"));
    image.setProperty("Picture", path);
    EXPECT_EQ(image.Picture().Width(), 30);
    // The panel was never given a size, so 30 x 20 can only come from the picture.
    EXPECT_EQ(image.size(), QSize(30, 20)); // auto-size
    EXPECT_EQ(image.property("Picture").toString(), path);

    TWarnings warnings;
    TWarnings::Lines().clear();
    // Picture and path part ways here: the old 30 x 20 picture stays on show while the property
    // holds the new path, and exactly one warning names both the panel and the path.
    image.setProperty("Picture", "/no/such/picture.jpg");
    EXPECT_EQ(image.Picture().Width(), 30) << "a bad path keeps the picture";
    EXPECT_EQ(image.PictureSource(), "/no/such/picture.jpg") << "and is kept itself";
    ASSERT_EQ(TWarnings::Lines().size(), 1);
    EXPECT_TRUE(TWarnings::Lines()[0].contains("BoardImage1")) << TWarnings::Lines()[0].toStdString();
    EXPECT_TRUE(TWarnings::Lines()[0].contains("/no/such/picture.jpg"));
    QFile::remove(path);
}

// A form as a loader builds it: properties, references among them by name.
class FormReferences : public testing::Test {
protected:
    // Window comes first because the others are created below it, and it deletes them. Highlight
    // sits one level deeper, inside Image, so finding it by name takes a search through all
    // levels.
    QMainWindow Window;
    TBoardImage *Image = new TBoardImage(&Window);
    TBoardHighlight *Highlight = new TBoardHighlight(Image);
    TRadioPanel *Panel = new TRadioPanel(&Window);

    void SetUp() override
    {
        // menuBar() creates the menu bar on its first call, so from here on there is one for the
        // name "MainMenu1" to find.
        Window.menuBar()->setObjectName("MainMenu1");
        Image->setObjectName("BoardImage1");
        Highlight->setObjectName("ModeHighlight");
        Panel->setObjectName("ModePanel");
        TWarnings::Lines().clear();
    }
};

TEST_F(FormReferences, NamesAreResolvedOnceTheFormIsLoaded)
{
    Image->setProperty("First", "ModeHighlight");
    Image->setProperty("Menu", "MainMenu1");
    Highlight->setProperty("RadioPanel", "ModePanel");
    // The names are only held so far. A form may name a component that is built later, so an early
    // lookup could miss it.
    EXPECT_EQ(Image->First(), nullptr);
    EXPECT_EQ(Highlight->RadioPanel(), nullptr);

    TFormLoading::Finish(&Window);
    EXPECT_EQ(Image->First(), Highlight);
    EXPECT_EQ(Image->Menu(), Window.menuBar());
    EXPECT_EQ(Highlight->RadioPanel(), Panel);
    EXPECT_EQ(Highlight->property("RadioPanel").toString(), "ModePanel");
}

TEST_F(FormReferences, AfterLoadingANameIsResolvedAtOnce)
{
    TFormLoading::Finish(&Window);
    // The form is not marked as designed, so the setter resolves the name without waiting for a
    // finished edit. An empty name takes the panel away again.
    Highlight->setProperty("RadioPanel", "ModePanel");
    EXPECT_EQ(Highlight->RadioPanel(), Panel);
    Highlight->setProperty("RadioPanel", "");
    EXPECT_EQ(Highlight->RadioPanel(), nullptr);
}

TEST_F(FormReferences, AnUnknownNameLeavesTheReferenceEmptyWithOneLineNamingBoth)
{
    TWarnings warnings;
    Image->setProperty("First", "NoSuchHighlight");
    Highlight->setProperty("RadioPanel", "NoSuchPanel");
    Image->setProperty("Menu", "ModePanel"); // a component, but not a menu bar
    TFormLoading::Finish(&Window);
    EXPECT_EQ(Image->First(), nullptr);
    EXPECT_EQ(Image->Menu(), nullptr);
    EXPECT_EQ(Highlight->RadioPanel(), nullptr);
    // Three names fail, and each must give exactly one line, including the one that finds a
    // component of the wrong kind.
    ASSERT_EQ(TWarnings::Lines().size(), 3);
    const QStringList expected[] = {{"BoardImage1", "First", "NoSuchHighlight"},
                                    {"BoardImage1", "Menu", "ModePanel"},
                                    {"ModeHighlight", "RadioPanel", "NoSuchPanel"}};
    for (const QStringList &words : expected) {
        // One line must hold all three words of a row: component, property and name. The order of
        // the lines is left open.
        const bool found = std::any_of(TWarnings::Lines().begin(), TWarnings::Lines().end(),
                                       [&](const QString &line) {
                                           return std::all_of(words.begin(), words.end(),
                                                              [&](const QString &w) { return line.contains(w); });
                                       });
        EXPECT_TRUE(found) << words.join(' ').toStdString();
    }
}

TEST_F(FormReferences, ReferencesTheFormDoesNotNameKeepWhatCodeGave)
{
    TWarnings warnings;
    // These references are set as pointers and no name is ever written. Finish must not take the
    // missing name for an empty one and clear them.
    Image->SetFirst(Highlight);
    Highlight->SetRadioPanel(Panel);
    TFormLoading::Finish(&Window);
    EXPECT_EQ(Image->First(), Highlight);
    EXPECT_EQ(Highlight->RadioPanel(), Panel);
    EXPECT_TRUE(TWarnings::Lines().isEmpty());
}

} // namespace
