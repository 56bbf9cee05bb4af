#include "tboardhighlight.h"
#include "tboardrunner.h"
#include "thelpform_p.h"
#include "trealloop.h"
#include "tsetupsupporter.h"
#include "tsetupsupporter_p.h"
#include "ttranslations_p.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

// A board speaks the user's language with the translation its maker put
// beside the form (FORM_<language>.qm, made by lrelease from what lupdate
// found in the form) and the help file's translation beside the help file;
// the runner's own words come from its catalogue. The example board as the
// build puts it together shows it.
namespace {

const QString BuiltBoard = QStringLiteral(EXAMPLES_BUILD_DIR "/velta4");

struct TBoardTexts {
    QString WindowTitle;
    QStringList Titles;
    QString FirstEntry;
    QStringList Menus;
    QString HelpStart;
};

TBoardTexts TextsOf(const QString &form)
{
    TBoardRunner runner(form);
    TBoardTexts texts;
    QWidget *window = runner.MainWindow();
    texts.WindowTitle = window->windowTitle();
    for (const TBoardHighlight *circle : window->findChildren<TBoardHighlight *>())
        texts.Titles.append(circle->Title());
    texts.FirstEntry = window->findChild<QComboBox *>("RangeCombo")->itemText(0);
    // The circles add their menus once painted, the supporter its windows
    // at the first idle moment.
    runner.Show();
    const QMenuBar *bar = static_cast<QMainWindow *>(window)->menuBar();
    TSetupSupporter *supporter = runner.Supporter();
    TRealLoop::RunUntil(
        [&] { return bar->actions().size() == 5 && TSetupSupporterPrivate::Of(*supporter).HelpForm(); });
    for (const QAction *menu : bar->actions())
        texts.Menus.append(menu->text());
    if (TSetupSupporterPrivate::Of(*supporter).HelpForm())
        texts.HelpStart
            = TSetupSupporterPrivate::Of(*supporter).HelpForm()->HelpRich->toPlainText().section(u'\n', 0, 0);
    return texts;
}

class FormTranslation : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        for (const QString catalogue : {"setupctrls", "setupctrls-run"})
            TTranslations::InstallFrom(QCoreApplication::instance(), catalogue,
                                       {QStringLiteral(SHARE_DIR "/%1/translations").arg(catalogue)});
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(FormTranslation, TheFormsTranslationBesideItIsUsed)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria)); // de_AT finds velta4_de.qm
    const TBoardTexts texts = TextsOf(BuiltBoard + "/velta4.ui");
    EXPECT_EQ(texts.WindowTitle, "VELTA-4 Einrichtung");
    EXPECT_EQ(texts.Titles, QStringList({"PC/104-Bus", "Analogeingänge", "Interrupt", "Eingangsbereich"}));
    EXPECT_EQ(texts.FirstEntry, "±10 V (Werkseinstellung)");
    EXPECT_EQ(texts.Menus, QStringList({"&Datei", "&Ansicht", "&Einstellungen", "&Optionen", "&Hilfe"}));
    EXPECT_EQ(texts.HelpStart, "BRAVIK VELTA-4 Einstellungsprogramm");
}

// Without a translation beside it the form and its help file speak as they
// were written; the runner's words are still the user's.
TEST_F(FormTranslation, AFormWithoutOneKeepsItsOwnWords)
{
    QTemporaryDir folder;
    for (const char *file : {"velta4.ui", "board.jpg", "help.rtf"})
        ASSERT_TRUE(QFile::copy(BuiltBoard + '/' + file, folder.filePath(file)));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const TBoardTexts texts = TextsOf(folder.filePath("velta4.ui"));
    EXPECT_EQ(texts.WindowTitle, "VELTA-4 Setup");
    EXPECT_EQ(texts.Titles, QStringList({"PC/104 Bus", "Analog Inputs", "Interrupt", "Input Range"}));
    EXPECT_EQ(texts.Menus, QStringList({"&Datei", "&Ansicht", "&Einstellungen", "&Optionen", "&Hilfe"}));
    EXPECT_EQ(texts.HelpStart, "BRAVIK VELTA-4 Settings Program");
}

// English, the language the board is written in, first: the German files
// beside it are not used.
TEST_F(FormTranslation, EnglishFirstReadsTheBoardAsWritten)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const TBoardTexts texts = TextsOf(BuiltBoard + "/velta4.ui");
    EXPECT_EQ(texts.Titles, QStringList({"PC/104 Bus", "Analog Inputs", "Interrupt", "Input Range"}));
    EXPECT_EQ(texts.HelpStart, "BRAVIK VELTA-4 Settings Program");
}

} // namespace
