/*
 * Checks the texts a German user sees in the menus, a popup, the help and support windows and the
 * fitting sheet. The suite setup installs the translations once, before a test builds its own main
 * form, so the form is constructed with them in place. Each test brings the form to a known state
 * by painting it, hovering a circle or waiting for the help window, then compares the captions.
 * Controls are found by object name or member, so a wrong translation shows up as a text mismatch
 * and not as a missing control.
 */
#include "tboardhighlight.h"
#include "tboardhighlight_p.h"
#include "tfittingsheet_p.h"
#include "thelpform_p.h"
#include "tmainform.h"
#include "tpopupform_p.h"
#include "trealloop.h"
#include "tsetupsupporter.h"
#include "tsetupsupporter_p.h"
#include "ttechform_p.h"
#include "ttranslations_p.h"
#include "ttwojumper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

// The program as a German user meets it: its own texts, its form's and the
// components' come from the catalogues the build made, found as the
// program finds them (share/ beside the test's folder), and the help text
// from the German file beside the English one.
namespace {

class German : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // gtest runs this once before the first fixture is constructed. Form is a fixture member,
        // so texts it translates while being built already find the German catalogues.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TTranslations::Install(QCoreApplication::instance(), {QStringLiteral("korva9-setup")});
    }

    void ShowAndPaint()
    {
        Form.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        // The menu bar is complete only at five entries, and the tests compare it as a whole, so
        // the loop runs until then.
        ASSERT_TRUE(TRealLoop::RunUntil([&] { return Form.MainMenu1->actions().size() == 5; }));
    }

    static QStringList Captions(const QWidget *menu)
    {
        QStringList captions;
        // A separator has no text to compare, so it becomes "-"; the lists then check its position
        // as well.
        for (const QAction *action : menu->actions())
            captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return captions;
    }

    TMainForm Form;
};

// The circles' menus stand between File and Help only when the components
// and the program say "&Hilfe" alike.
TEST_F(German, MenusInTheirPlacesAndWords)
{
    ShowAndPaint();
    EXPECT_EQ(Captions(Form.MainMenu1),
              QStringList({"&Datei", "&Ansicht", "&Einstellungen", "&Optionen", "&Hilfe"}));
    const struct {
        const char *Menu;
        QStringList Entries;
    } menus[] = {
        {"File1", {"Bestückungsblatt &drucken…", "Bestückungsblatt als PDF &exportieren…", "-", "&Beenden"}},
        {"ViewMenu", {"&Vergrößern", "Ver&kleinern", "&Originalgröße"}},
        {"Settings1", {"Protokoll/Betriebsart", "E/A-Spannung"}},
        {"Help1", {"&Bedienung des Programms", "&Technische Unterstützung"}},
    };
    // The lookup is fatal because the menu is dereferenced next; the caption comparison is not, so
    // one wrong menu does not hide errors in the others.
    for (const auto &menu : menus) {
        const auto *found = Form.findChild<QMenu *>(menu.Menu);
        ASSERT_NE(found, nullptr) << menu.Menu;
        EXPECT_EQ(Captions(found), menu.Entries) << menu.Menu;
    }
}

TEST_F(German, APopupWithItsPanelListAndButtons)
{
    ShowAndPaint();
    auto *mode = Form.findChild<TBoardHighlight *>("ModeHighlight");
    // Calling the handler directly opens the popup without depending on where the pointer is.
    mode->MouseEnter();
    TPopupForm *popup = TBoardHighlightPrivate::Of(*mode).Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->windowTitle(), "Protokoll/Betriebsart");
    EXPECT_TRUE(popup->StatusMemo()->toPlainText().startsWith("Diese Jumper wählen die Betriebsart von COM1"));
    QStringList buttons;
    for (const char *name : {"PreviousButton", "NextButton", "DoneButton"})
        buttons.append(popup->findChild<QPushButton *>(name)->text());
    EXPECT_EQ(buttons, QStringList({"Zurück", "Weiter", "Fertig"}));
    EXPECT_EQ(Form.ModeCombo->itemText(2), "RS-485 (Zweidraht)");
    EXPECT_EQ(Form.ModeCombo->accessibleName(), "Betriebsart");
    EXPECT_EQ(Form.TermCheck->text(), "RS-485-Abschluss (485 C)");
    // The accessible name carries the jumper's state after its label, so this line also fixes that
    // 232 A is fitted in the mode the form starts with.
    EXPECT_EQ(Form.RS232JumperA->accessibleName(), "232 A, gesteckt");
}

TEST_F(German, HelpSupportAndTitleLine)
{
    // The loop polls this before the help form may exist, so the null test must come ahead of
    // isVisible().
    ASSERT_TRUE(TRealLoop::RunUntil([&] {
        return TSetupSupporterPrivate::Of(*Form.SetSup).HelpForm()
            && TSetupSupporterPrivate::Of(*Form.SetSup).HelpForm()->isVisible();
    }));
    THelpForm *help = TSetupSupporterPrivate::Of(*Form.SetSup).HelpForm();
    EXPECT_EQ(help->windowTitle(), "Anleitung zum Einstellungsprogramm");
    // The trailing line break makes the title the entire first line, not just its beginning.
    EXPECT_TRUE(help->HelpRich->toPlainText().startsWith("BRAVIK KORVA-9 Einstellungsprogramm\n"));
    EXPECT_TRUE(help->HelpRich->toPlainText().contains("Gelbe Kreise geben Auskunft"));
    EXPECT_EQ(Form.findChild<QLabel *>("HeaderLabel")->text(), "KORVA-9 Einstellungsprogramm");
    TTechForm *tech = TSetupSupporterPrivate::Of(*Form.SetSup).TechForm();
    EXPECT_EQ(tech->windowTitle(), "Technische Unterstützung");
    const QString support = tech->TechMemo->toPlainText();
    EXPECT_TRUE(support.contains("und BRAVIK steht bereit")) << support.toStdString();
    EXPECT_TRUE(support.contains("Sie können uns montags bis freitags von 8:00 bis 17:00 Uhr")) << support.toStdString();
}

TEST_F(German, TheSheetsWords)
{
    // setCurrentIndex() does not emit activated(), which Qt keeps for a user's pick, so the form's
    // handler is called by hand on the next line.
    Form.ModeCombo->setCurrentIndex(2); // two-wire RS-485
    Form.ModeComboChange(Form.ModeCombo);
    const TFittingSheet sheet = TFittingSheet::Read(Form);
    // Fatal, since the blocks are indexed below: 0 is the mode, 1 the voltage.
    ASSERT_EQ(sheet.Blocks.size(), 2);
    EXPECT_EQ(sheet.Blocks[0].Title, "Protokoll/Betriebsart");
    EXPECT_EQ(sheet.Blocks[0].Choice, "RS-485 (Zweidraht)");
    EXPECT_EQ(sheet.Blocks[0].Options, QStringList({"RS-485-Abschluss (485 C): gesteckt"}));
    // value(0) gives an empty string for an empty list, so a missing instruction fails the
    // comparison and does not crash the test.
    EXPECT_EQ(sheet.Blocks[0].Instructions.value(0), "485 A, B, C, D, E, F, G stecken; alle anderen offen lassen.");
    Form.VIOCombo->setCurrentIndex(1);
    // The sheet read earlier is a separate object, so the form is read again to see the new
    // voltage.
    EXPECT_EQ(TFittingSheet::Read(Form).Blocks[1].Instructions,
              QStringList({"VI/O auf 5V, untere zwei Stifte überbrücken."}));
}

} // namespace
