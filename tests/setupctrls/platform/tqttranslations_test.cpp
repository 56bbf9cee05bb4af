#include "tqttranslations_p.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The standard dialogs' buttons take their texts from Qt's catalogue: a
// German desktop's save dialog says "Abbrechen", not "Cancel".
TEST(TQtTranslations, StandardButtonsSpeakTheUsersLanguage)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TQtTranslations::Install(QCoreApplication::instance());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Suchen in:");
}

TEST(TQtTranslations, LanguageWithoutACatalogueKeepsQtsEnglish)
{
    QLocale::setDefault(QLocale(QLocale::Zulu));
    TQtTranslations::Install(QCoreApplication::instance());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

} // namespace
