/*
 * Checks the path of settings from a form's component to the supporter it creates, and what two of
 * them, the help file and the timer period, do there. The component holds the same properties as
 * the supporter; Loaded copies them into a new supporter, except on a form marked as being
 * designed. The later tests use a supporter directly and look at its help window after
 * BuildWindows.
 */
#include "tdesignmode.h"
#include "thelpform_p.h"
#include "trealloop.h"
#include "tsetupsupporter.h"
#include "tsetupsupporter_p.h"
#include "tsupportercomponent.h"
#include "ttestmainform.h"

#include <QMetaProperty>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Returns the properties declared beyond QObject's. A meta-object numbers inherited properties
// first, so starting at QObject's count skips objectName.
QStringList PublishedSettings(const QMetaObject &meta)
{
    QStringList names;
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i)
        names.append(QString::fromLatin1(meta.property(i).name()));
    return names;
}

TEST(TSupporterComponent, CarriesEverySettingOfTheSupporterWithItsInitialValue)
{
    const TSetupSupporter defaults;
    const TSupporterComponent component;
    const QStringList settings = PublishedSettings(TSetupSupporter::staticMetaObject);
    // Guards the loop below, which would pass without checking anything if the list were empty.
    EXPECT_TRUE(settings.contains("HelpFile") && settings.contains("TimerPeriod"));
    for (const QString &name : settings) {
        const QByteArray key = name.toLatin1();
        // Looked up separately because property() gives just an invalid value for an unknown name.
        EXPECT_GE(component.metaObject()->indexOfProperty(key), 0) << key.data();
        EXPECT_EQ(component.property(key), defaults.property(key)) << key.data();
    }
    EXPECT_FALSE(component.isVisibleTo(nullptr));
}

TEST(TSupporterComponent, OnceLoadedBuildsOneSupporterWithItsSettings)
{
    QWidget form;
    auto *component = new TSupporterComponent(&form);
    component->setObjectName("SetSup");
    // Several values differ from the initial ones, such as 4 channels instead of 8 and both flags
    // false instead of true, so a setting that is not handed over shows up.
    const QList<std::pair<const char *, QVariant>> settings = {
        {"CompanyName", "BRAVIK"}, {"CardNameA", "VELTA-4"}, {"CardNameB", "VELTA-4B"},
        {"UseCardNameB", true},    {"CallHow", "at 555-0100"}, {"MultiPort", true},
        {"Channels", 4},           {"ChangeButtons", false},   {"bSeries", false},
        {"HelpFile", "/boards/help.rtf"}, {"TimerPeriod", 250},
    };
    for (const auto &[name, value] : settings)
        ASSERT_TRUE(component->setProperty(name, value)) << name;
    EXPECT_EQ(component->Supporter(), nullptr);

    component->Loaded();
    TSetupSupporter *supporter = component->Supporter();
    ASSERT_NE(supporter, nullptr);
    EXPECT_EQ(supporter->objectName(), "SetSup");
    for (const auto &[name, value] : settings) {
        QVariant actual = supporter->property(name);
        // Brings the property to the type of the listed value first, so that the comparison is
        // about the value and not its type.
        ASSERT_TRUE(actual.convert(value.metaType())) << name;
        EXPECT_EQ(actual, value) << name;
    }
    // A second call must keep the existing supporter; the pointer and the count in the form both
    // show it.
    component->Loaded();
    EXPECT_EQ(component->Supporter(), supporter);
    EXPECT_EQ(form.findChildren<TSetupSupporter *>().size(), 1);
}

TEST(TSupporterComponent, WhileDesignedBuildsNoSupporter)
{
    QWidget form;
    // Marking the form is enough, and it has to happen before Loaded, which decides whether to
    // build.
    TDesignMode::Mark(&form);
    auto *component = new TSupporterComponent(&form);
    component->Loaded();
    EXPECT_EQ(component->Supporter(), nullptr);
}

// The help window shows the help file in place of the built-in text; a file
// that cannot be read leaves the built-in text.
class TSupporterHelpFile : public testing::Test {
protected:
    TSupporterHelpFile()
    {
        Supporter->SetCompanyName("BRAVIK");
        Supporter->SetCardNameA("VELTA-4");
    }

    // Builds the windows itself, so a test must set the help file before calling it.
    QString HelpText()
    {
        Supporter->BuildWindows();
        return TSetupSupporterPrivate::Of(*Supporter).HelpForm()->HelpRich->toPlainText();
    }

    // Declared first and so destroyed last: the folder and its files outlast the window and
    // supporter.
    QTemporaryDir Folder;
    TTestMainForm MainForm;
    TSetupSupporter *Supporter = new TSetupSupporter(&MainForm);
};

TEST_F(TSupporterHelpFile, ShowsTheFileReadInTheWesternWindowsCodePage)
{
    const QString path = Folder.filePath("help.rtf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1\\ansi\\ansicpg1252 {\\b VELTA-4} costs \x80 12\\par}");
    // Closing flushes the buffered bytes to disk before the supporter reads the file.
    file.close();
    Supporter->SetHelpFile(path);
    EXPECT_EQ(HelpText(), QString::fromUtf8("VELTA-4 costs \u20ac 12\n"));
}

TEST_F(TSupporterHelpFile, WithoutAReadableFileShowsTheBuiltInText)
{
    Supporter->SetHelpFile(Folder.filePath("missing.rtf"));
    const QString text = HelpText();
    EXPECT_TRUE(text.startsWith("BRAVIK VELTA-4 Series Settings Program")) << text.toStdString();
}

// The timer period decides when the help window comes up by itself.
TEST(TSetupSupporterTimerPeriod, DelaysTheHelpWindowByItsPeriod)
{
    TTestMainForm mainForm;
    auto *slow = new TSetupSupporter(&mainForm);
    // The slow supporter starts first with 60000, yet the quick one with the initial period shows
    // its help while this one is still pending.
    slow->SetTimerPeriod(60000);
    slow->BuildWindows();
    auto *quick = new TSetupSupporter(&mainForm);
    quick->BuildWindows();
    EXPECT_TRUE(TRealLoop::RunUntil([&] { return TSetupSupporterPrivate::Of(*quick).HelpForm()->isVisible(); }));
    EXPECT_TRUE(TSetupSupporterPrivate::Of(*slow).FHelpPending);
    EXPECT_FALSE(TSetupSupporterPrivate::Of(*slow).HelpForm()->isVisible());
}

} // namespace
