#include "tlocalizedfile_p.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A help file's translation is the one beside it for the user's first
// language that has one, the most specific name first; English first, or
// no translation, keeps the file itself.
namespace {

struct TCase {
    const char *Name;
    QLocale Locale;
    QStringList Beside; // translations lying beside help.rtf; a folder ends in /
    const char *Chosen;
};

class LocalizedFile : public testing::TestWithParam<TCase> {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(LocalizedFile, PicksTheTranslationBesideIt)
{
    const TCase &row = GetParam();
    QTemporaryDir folder;
    for (const QString &file : QStringList{"help.rtf"} + row.Beside) {
        if (file.endsWith(u'/')) {
            ASSERT_TRUE(QDir(folder.path()).mkdir(file.chopped(1)));
            continue;
        }
        QFile made(folder.filePath(file));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    QLocale::setDefault(row.Locale);
    EXPECT_EQ(TLocalizedFile::For(folder.filePath("help.rtf")), folder.filePath(row.Chosen));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LocalizedFile,
    testing::Values(TCase{"German", QLocale(QLocale::German, QLocale::Germany), {"help_de.rtf"}, "help_de.rtf"},
                    TCase{"Austrian", QLocale(QLocale::German, QLocale::Austria), {"help_de.rtf", "help_de_AT.rtf"},
                          "help_de_AT.rtf"},
                    TCase{"AustrianFallsBackToGerman", QLocale(QLocale::German, QLocale::Austria), {"help_de.rtf"},
                          "help_de.rtf"},
                    TCase{"NoTranslation", QLocale(QLocale::French, QLocale::France), {"help_de.rtf"}, "help.rtf"},
                    TCase{"English", QLocale(QLocale::English, QLocale::UnitedStates), {"help_en.rtf"}, "help.rtf"},
                    TCase{"AFolderIsNoTranslation", QLocale(QLocale::German, QLocale::Germany), {"help_de.rtf/"},
                          "help.rtf"}),
    [](const testing::TestParamInfo<TCase> &info) { return info.param.Name; });

} // namespace
