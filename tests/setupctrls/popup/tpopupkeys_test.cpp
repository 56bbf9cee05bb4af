#include "tenterpress_p.h"
#include "tboardhighlight_p.h"
#include "thighlightfixture.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Two settings in their menu, as on the board: Mode first, Voltage second,
// each with a panel; Voltage's panel carries a warning sentence.
class TPopupKeys : public testing::Test {
protected:
    void SetUp() override
    {
        TEnterPress::Watch();
        TRadioPanel *modePanel = Board.AddPanel("ModePanel", QRect(20, 180, 194, 60), 58,
                                                {"Selects the mode."});
        TRadioPanel *voltagePanel = Board.AddPanel("VoltagePanel", QRect(20, 180, 194, 60), 58,
                                                   {"Sets the voltage."});
        auto *warning = new QLabel("It can damage other boards.", voltagePanel);
        warning->setGeometry(4, 4, 180, 20);
        Mode = Board.AddHighlight("Mode", htSettings, QRect(20, 20, 30, 20), modePanel);
        Voltage = Board.AddHighlight("Voltage", htSettings, QRect(80, 20, 30, 20), voltagePanel);
        Board.ShowAndPaint();
    }

    static QString Told(QWidget *widget, QAccessible::Text text)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(text);
    }

    // A popup, a tool window, counts for Qt as active whenever its main
    // window is; the keys go to the application's active window.
    static bool WaitActive(QWidget *window)
    {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    TBoardHighlight *OpenByKey(TBoardHighlight *highlight)
    {
        highlight->setFocus();
        QTest::keyClick(highlight, Qt::Key_Return);
        return highlight;
    }

    THighlightFixture Board;
    TBoardHighlight *Mode = nullptr;
    TBoardHighlight *Voltage = nullptr;
};

// Enter on each of the popup's buttons does what a click does.
TEST_F(TPopupKeys, EnterPressesPreviousNextAndDone)
{
    struct TRow {
        QPushButton *(TPopupForm::*Button)() const;
        bool OpensVoltage;
    };
    for (const TRow &row : {TRow{&TPopupForm::NextButton, true},
                            TRow{&TPopupForm::PreviousButton, true},
                            TRow{&TPopupForm::DoneButton, false}}) {
        OpenByKey(Mode);
        ASSERT_TRUE(WaitActive(TBoardHighlightPrivate::Of(*Mode).Popup()));
        QPushButton *button = (TBoardHighlightPrivate::Of(*Mode).Popup()->*row.Button)();
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_FALSE(THighlightFixture::IsOpen(Mode)) << button->text().toStdString();
        EXPECT_EQ(THighlightFixture::IsOpen(Voltage), row.OpensVoltage) << button->text().toStdString();
        if (TBoardHighlightPrivate::Of(*Voltage).Popup())
            TBoardHighlightPrivate::Of(*Voltage).Popup()->close();
    }
}

// Ctrl+Page Down and Up walk the tour from a focused list, which keeps
// Page Down for itself; the name says the place and when the tour went
// round; Esc goes back to the circle of the popup it closes.
TEST_F(TPopupKeys, TourByKeysSaysItsPlaceAndEscReturnsToItsCircle)
{
    OpenByKey(Mode);
    TPopupForm *modePopup = TBoardHighlightPrivate::Of(*Mode).Popup();
    ASSERT_TRUE(WaitActive(modePopup));
    EXPECT_EQ(Told(modePopup, QAccessible::Name).toStdString(), "Mode, 1 of 2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_TRUE(THighlightFixture::IsOpen(Voltage));
    TPopupForm *voltagePopup = TBoardHighlightPrivate::Of(*Voltage).Popup();
    EXPECT_EQ(Told(voltagePopup, QAccessible::Name).toStdString(), "Voltage, 2 of 2");
    EXPECT_EQ(voltagePopup->NextButton()->toolTip(), "The tour starts again at the first");
    ASSERT_TRUE(WaitActive(voltagePopup));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Told(modePopup, QAccessible::Name).toStdString(), "Mode, 1 of 2, the tour starts again");
    ASSERT_TRUE(WaitActive(modePopup));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Told(voltagePopup, QAccessible::Name).toStdString(), "Voltage, 2 of 2, round to the last");
    ASSERT_TRUE(WaitActive(voltagePopup));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(THighlightFixture::IsOpen(Voltage));
    ASSERT_TRUE(WaitActive(&Board.Host));
    EXPECT_EQ(QApplication::focusWidget(), Voltage);
}

// The panel, focused as its popup opens, tells the description with the
// sentence on it, and only then: not when Tab comes round to it, nor when
// the focus comes back to the popup; the sentence is no loose text of the
// window either. Opened again, the popup tells it again.
TEST_F(TPopupKeys, DescriptionIsToldOnceAsThePopupOpens)
{
    OpenByKey(Voltage);
    TPopupForm *popup = TBoardHighlightPrivate::Of(*Voltage).Popup();
    TRadioPanel *panel = Voltage->RadioPanel();
    ASSERT_TRUE(WaitActive(popup));
    const std::string description = "Sets the voltage. It can damage other boards.";
    EXPECT_EQ(Told(panel, QAccessible::Description).toStdString(), description);
    EXPECT_EQ(Told(popup, QAccessible::Description).toStdString(), "");
    QLabel *warning = panel->findChild<QLabel *>();
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(warning)->relations(QAccessible::Labelled).isEmpty());

    popup->DoneButton()->setFocus();
    panel->setFocus();
    EXPECT_EQ(Told(panel, QAccessible::Description).toStdString(), "");

    popup->close();
    OpenByKey(Voltage);
    ASSERT_TRUE(WaitActive(popup));
    EXPECT_EQ(Told(panel, QAccessible::Description).toStdString(), description);
    Board.Host.activateWindow();
    ASSERT_TRUE(WaitActive(&Board.Host));
    EXPECT_EQ(Told(panel, QAccessible::Description).toStdString(), "");
}

} // namespace
