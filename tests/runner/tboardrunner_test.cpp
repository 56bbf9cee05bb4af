/*
 * Writes Qt Designer forms into a temporary folder, runs them through TBoardRunner and checks the
 * window, components and menus that come out. Most forms are put together from the text pieces
 * Form, Picture and Supporter, which some tests then alter by replacing parts of them. A form that
 * cannot run makes the runner's constructor throw a std::runtime_error that begins with the file's
 * path; lesser faults leave a warning and the board still runs. Expected line numbers count the
 * lines of the assembled text, so a change to the layout of the pieces moves them. The last test
 * runs the example board from its own folder instead.
 */
#include "tapplication.h"
#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tboardrunner.h"
#include "thelpform_p.h"
#include "trealloop.h"
#include "tsetupsupporter.h"
#include "tsetupsupporter_p.h"
#include "tstarttourevent_p.h"
#include "ttwojumper.h"
#include "ttechform_p.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

// Boards made of a form in a folder of their own, run as setupctrls-run
// runs them.
namespace {

// EXAMPLES_DIR is a string literal that the build defines, joined to the path at compile time.
// Several tests count on this picture being 400 pixels wide.
const QString Photograph = QStringLiteral(EXAMPLES_DIR "/velta4/board.jpg");

// The form of a main window whose client area holds `client` and whose
// menu bar holds `menus`.
QString Form(const QString &client, const QString &menus = QString())
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<ui version=\"4.0\">\n"
                          " <widget class=\"QMainWindow\" name=\"BoardForm\">\n"
                          "  <property name=\"windowTitle\"><string>Board Setup</string></property>\n"
                          "  <widget class=\"QMenuBar\" name=\"MainMenu\">%2</widget>\n"
                          "  <widget class=\"QWidget\" name=\"ClientArea\">\n%1\n  </widget>\n"
                          " </widget>\n"
                          "</ui>\n")
        .arg(client, menus);
}

const QString Picture = QStringLiteral(
    "   <widget class=\"TBoardImage\" name=\"BoardImage1\">\n"
    "    <property name=\"Picture\"><string>photos/board.jpg</string></property>\n"
    "    <property name=\"Menu\"><string>MainMenu</string></property>\n"
    "   </widget>");

// The help file is named without a folder; the fixture writes one of that name beside the form.
const QString Supporter = QStringLiteral(
    "   <widget class=\"TSupporterComponent\" name=\"SetSup\">\n"
    "    <property name=\"CompanyName\"><string>BRAVIK</string></property>\n"
    "    <property name=\"CardNameA\"><string>VELTA-4</string></property>\n"
    "    <property name=\"HelpFile\"><string>help.rtf</string></property>\n"
    "   </widget>");

// Gives each test a fresh folder with the photograph and the help text in it, and the helpers that
// write a form there and read the menus of the running board.
class BoardRunner : public testing::Test {
protected:
    BoardRunner()
    {
        // QFile::copy does not create folders, so this one has to exist first.
        QDir(Folder.path()).mkdir("photos");
        QFile::copy(Photograph, Folder.filePath("photos/board.jpg"));
        Write("help.rtf", "{\\rtf1\\ansi How to fit the VELTA-4\\par}");
    }

    // Replaces a file of the same name, which lets one test write board.ui many times. The file is
    // closed, and with that flushed, on return, before the caller hands the path to a runner.
    QString Write(const QString &name, const QString &contents)
    {
        const QString path = Folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(contents.toUtf8());
        return path;
    }

    // The message that running the form gives, or empty when it runs.
    QString Failure(const QString &contents)
    {
        // A runner that starts is destroyed again at once, as only the message matters here. An
        // exception of another type is not caught and fails the test.
        try {
            TBoardRunner runner(Write("board.ui", contents));
        } catch (const std::runtime_error &error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    }

    // A separator becomes "-", so a comparison also checks where the separators stand.
    static QStringList Captions(const QList<QAction *> &entries)
    {
        QStringList captions;
        for (const QAction *entry : entries)
            captions.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());
        return captions;
    }

    // The cast is unchecked and relies on the form's outermost widget being a QMainWindow, as it
    // is in Form.
    static QMenuBar *MenuBar(const TBoardRunner &runner)
    {
        return static_cast<QMainWindow *>(runner.MainWindow())->menuBar();
    }

    // Captions are compared with their & marks, so "File" and "&File" are different menus here.
    // Gives null when no caption matches.
    static QMenu *Menu(const TBoardRunner &runner, const QString &caption)
    {
        for (QAction *entry : MenuBar(runner)->actions())
            if (entry->text() == caption)
                return entry->menu();
        return nullptr;
    }

    // Removed with its contents when the fixture is destroyed, which is after the runners that are
    // local to the test body have ended.
    QTemporaryDir Folder;
};

TEST_F(BoardRunner, AFormThatCannotRunIsRefusedWithTheFileAndTheLine)
{
    struct TRow {
        const char *Fault;
        QString Contents;
        QString Message; // after the file's path
    };
    // The line in each message is that of the faulty element. An unknown class on the first client
    // line gives 7, a property one line below its widget gives 8, and the property of a highlight
    // nested in the picture gives 9. A document that is no form at all has no line to name. For an
    // unreadable file the name as written comes first and the path that was tried follows in
    // brackets, so an absolute name appears twice.
    const TRow rows[] = {
        {"malformed XML", "<ui>\n<widget class=\"QMainWindow\" name=\"Board\">\n</ui>\n",
         ":3:5: error: malformed XML: "},
        {"not a form", "<html/>", ": error: not a Qt Designer form: no <ui> element with a <widget>"},
        {"unknown class", Form("   <widget class=\"TBoardPhoto\" name=\"Photo\"/>"),
         ":7: error: unknown class TBoardPhoto (widget Photo): neither a Qt widget nor a board component"},
        {"reference to a missing name",
         Form("   <widget class=\"TBoardImage\" name=\"BoardImage1\">\n"
              "    <property name=\"First\"><string>ModeHighlight</string></property>\n"
              "   </widget>"),
         ":8: error: BoardImage1.First names ModeHighlight, but the form has no such component"},
        {"highlight's panel missing",
         Form("   <widget class=\"TBoardImage\" name=\"BoardImage1\">\n"
              "    <widget class=\"TBoardHighlight\" name=\"ModeHighlight\">\n"
              "     <property name=\"RadioPanel\"><string>ModePanel</string></property>\n"
              "    </widget>\n"
              "   </widget>"),
         ":9: error: ModeHighlight.RadioPanel names ModePanel, but the form has no such component"},
        {"missing photograph",
         Form("   <widget class=\"TBoardImage\" name=\"BoardImage1\">\n"
              "    <property name=\"Picture\"><string>missing.jpg</string></property>\n"
              "   </widget>"),
         QStringLiteral(":8: error: BoardImage1.Picture: cannot read missing.jpg (%1)").arg(Folder.filePath("missing.jpg"))},
        {"missing help file",
         Form("   <widget class=\"TSupporterComponent\" name=\"SetSup\">\n"
              "    <property name=\"HelpFile\"><string>/nowhere/help.rtf</string></property>\n"
              "   </widget>"),
         ":8: error: SetSup.HelpFile: cannot read /nowhere/help.rtf (/nowhere/help.rtf)"},
    };
    // Every row is written to this same file, so one path serves all the messages.
    const QString path = Folder.filePath("board.ui");
    for (const TRow &row : rows) {
        const QString failure = Failure(row.Contents);
        // Only the beginning is compared, which leaves open the parser's own wording after
        // "malformed XML: ".
        EXPECT_TRUE(failure.startsWith(path + row.Message)) << row.Fault << ": " << failure.toStdString();
    }
}

TEST_F(BoardRunner, AFileThatCannotBeReadIsRefusedWithItsName)
{
    const QString missing = Folder.filePath("missing.ui");
    // The inner handler checks the text and throws again, so that EXPECT_THROW still sees the
    // exception; a runner that starts without complaint fails here as well.
    EXPECT_THROW(
        {
            try {
                TBoardRunner runner(missing);
            } catch (const std::runtime_error &error) {
                EXPECT_EQ(QString::fromUtf8(error.what()), missing + ": error: no such file");
                throw;
            }
        },
        std::runtime_error);
    // A folder does exist, so it must be refused as unreadable and not as missing.
    try {
        TBoardRunner runner(Folder.path());
        ADD_FAILURE() << "a folder ran as a form";
    } catch (const std::runtime_error &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(Folder.path() + ": error: cannot be read"))
            << error.what();
    }
}

TEST_F(BoardRunner, FilesTheFormNamesAreFoundBesideItFromAnyWorkingDirectory)
{
    const QString previous = QDir::currentPath();
    // From the root folder, a relative name looked up in the working directory would not find the
    // photograph or the help file.
    QDir::setCurrent(QDir::rootPath());
    // A plain Qt label takes its picture from a pixmap property, where the board component takes a
    // string, so both ways of naming a file are covered.
    const QString label = QStringLiteral("<widget class=\"QLabel\" name=\"Logo\">"
                                         "<property name=\"pixmap\"><pixmap>photos/board.jpg</pixmap></property>"
                                         "</widget>");
    TBoardRunner runner(Write("board.ui", Form(Supporter + Picture + label)));
    // Restored before the checks, since a failed ASSERT leaves the test at once.
    QDir::setCurrent(previous);
    EXPECT_EQ(runner.MainWindow()->findChild<QLabel *>("Logo")->pixmap().width(), 400);
    auto *image = runner.MainWindow()->findChild<TBoardImage *>("BoardImage1");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->PictureSource(), Folder.filePath("photos/board.jpg"));
    EXPECT_EQ(image->Picture().Width(), 400);
    ASSERT_NE(runner.Supporter(), nullptr);
    EXPECT_EQ(runner.Supporter()->HelpFile(), Folder.filePath("help.rtf"));
    // The form gives only the name MainMenu; the component must end up with the menu bar object
    // itself.
    EXPECT_EQ(image->Menu(), MenuBar(runner));
}

// A compiled program's form names its photograph by resource path; its
// resource file lists the path relative to the form's folder.
TEST_F(BoardRunner, AResourceThatTheRunnerDoesNotHoldIsLookedForBesideTheForm)
{
    // The test program has no such resource, so ":/photos/board.jpg" has to be read as
    // photos/board.jpg in the form's folder.
    QString form = Form(Picture);
    form.replace("photos/board.jpg", ":/photos/board.jpg");
    TBoardRunner runner(Write("board.ui", form));
    EXPECT_EQ(runner.MainWindow()->findChild<TBoardImage *>()->Picture().Width(), 400);
}

TEST_F(BoardRunner, APlacedSupporterBringsItsWindowsAndTheHelpMenu)
{
    TBoardRunner runner(Write("board.ui", Form(Supporter + Picture)));
    EXPECT_EQ(TApplication::Instance()->MainForm(), runner.MainWindow());
    // The menu bar in this form is empty, so both menus and their entries come from the runner.
    EXPECT_EQ(Captions(MenuBar(runner)->actions()), QStringList({"&File", "&Help"}));
    EXPECT_EQ(Captions(Menu(runner, "&File")->actions()), QStringList({"&Print Fitting Sheet\u2026",
                                                                      "Expor&t Fitting Sheet as PDF\u2026", "-", "&Exit"}));
    QMenu *help = Menu(runner, "&Help");
    EXPECT_EQ(Captions(help->actions()), QStringList({"H&ow to use this program", "&Technical Support"}));

    TSetupSupporter *supporter = runner.Supporter();
    ASSERT_NE(supporter, nullptr);
    EXPECT_EQ(supporter->CompanyName(), "BRAVIK");
    // Commands that come before the supporter has built its windows show nothing.
    help->actions().at(0)->trigger();
    runner.Show();
    // The help window is made some time after Show, so the pointer is null at first and has to be
    // tested before the visibility at every pass.
    ASSERT_TRUE(TRealLoop::RunUntil([&] {
        return TSetupSupporterPrivate::Of(*supporter).HelpForm()
            && TSetupSupporterPrivate::Of(*supporter).HelpForm()->isVisible();
    }));
    // The line break at the end comes from the \par in the help text that the fixture wrote.
    EXPECT_EQ(TSetupSupporterPrivate::Of(*supporter).HelpForm()->HelpRich->toPlainText(), "How to fit the VELTA-4\n");
    help->actions().at(1)->trigger();
    EXPECT_TRUE(TSetupSupporterPrivate::Of(*supporter).TechForm()->isVisible());
    // The last entry is Exit, which has to close the main window.
    Menu(runner, "&File")->actions().constLast()->trigger();
    EXPECT_FALSE(runner.MainWindow()->isVisible());
}

TEST_F(BoardRunner, WithoutASupporterTheFormRunsWithoutHelp)
{
    TBoardRunner runner(Write("board.ui", Form(Picture)));
    // The help file lies in the folder here too; without the component the runner makes no
    // supporter and adds no Help menu.
    EXPECT_EQ(runner.Supporter(), nullptr);
    EXPECT_EQ(Captions(MenuBar(runner)->actions()), QStringList({"&File"}));
    runner.Show();
    TRealLoop::RunFor(300); // past the moment a supporter's help window would open
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible() && window != runner.MainWindow()) << window->objectName().toStdString();
}

TEST_F(BoardRunner, TheMakersMenusAndEntriesAreKeptAndTheStandardOnesJoinThem)
{
    // The menus refer to their entries by name only; the actions themselves are declared further
    // down, as children of the main window.
    const QString menus = QStringLiteral(
        "<widget class=\"QMenu\" name=\"BoardMenu\"><property name=\"title\"><string>&amp;Board</string></property>"
        "<addaction name=\"Photo\"/></widget>"
        "<widget class=\"QMenu\" name=\"FileMenu\"><property name=\"title\"><string>File</string></property>"
        "<addaction name=\"Print\"/><addaction name=\"Quit\"/></widget>"
        "<addaction name=\"BoardMenu\"/><addaction name=\"FileMenu\"/>");
    const QString actions = QStringLiteral(
        "<action name=\"Photo\"><property name=\"text\"><string>&amp;Photo</string></property></action>"
        "<action name=\"Print\"><property name=\"text\"><string>&amp;Print</string></property></action>"
        "<action name=\"Quit\"><property name=\"text\"><string>E&amp;XIT</string></property></action>");
    QString form = Form(Supporter, menus);
    // The searched text, the window's closing tag followed by that of the form, occurs only at the
    // end, so the actions land directly inside the main window.
    form.replace(" </widget>\n</ui>", actions + "\n </widget>\n</ui>");
    TBoardRunner runner(Write("board.ui", form));
    EXPECT_EQ(Captions(MenuBar(runner)->actions()), QStringList({"&Board", "File", "&Help"}));
    EXPECT_EQ(Captions(Menu(runner, "&Board")->actions()), QStringList({"&Photo"}));
    // The maker's "File" is taken as the File menu although it lacks the & mark, so no second one
    // appears. "E&XIT" likewise counts as the exit entry in spite of its capitals: no other is
    // added, and the standard entries and a separator go in before it.
    EXPECT_EQ(Captions(Menu(runner, "File")->actions()),
              QStringList({"&Print", "&Print Fitting Sheet\u2026", "Expor&t Fitting Sheet as PDF\u2026", "-", "E&XIT"}));
    runner.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(runner.MainWindow()));
    // The form connects Quit to nothing, so the window closes only if the runner has tied this
    // entry to it.
    Menu(runner, "File")->actions().constLast()->trigger();
    EXPECT_FALSE(runner.MainWindow()->isVisible());
}

TEST_F(BoardRunner, QtsOwnWidgetsAndDesignersLinesRunBesideTheComponents)
{
    TBoardRunner runner(Write("board.ui", Form(Picture + "<widget class=\"Line\" name=\"Rule\"/>"
                                                         "<widget class=\"QTabWidget\" name=\"Tabs\"/>")));
    // Line is a name that only Designer uses; the widget made for it is a QFrame.
    EXPECT_NE(runner.MainWindow()->findChild<QFrame *>("Rule"), nullptr);
    EXPECT_NE(runner.MainWindow()->findChild<QTabWidget *>("Tabs"), nullptr);
}

TEST_F(BoardRunner, APropertyThatAComponentLacksIsReportedAndPassedOver)
{
    QString form = Form(Picture);
    form.replace("<property name=\"Menu\">", "<property name=\"Stretched\"><bool>true</bool></property>\n"
                                             "    <property name=\"Menu\">");
    TBoardRunner runner(Write("board.ui", form));
    EXPECT_EQ(runner.Warnings().join('\n').toStdString(),
              (Folder.filePath("board.ui") + ":9: warning: TBoardImage has no property Stretched; it is passed over").toStdString());
}

// Kept outside the fixture because a Qt message handler is a plain function pointer and cannot
// carry an object with it.
QStringList Warnings;

void CollectWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        Warnings.append(text);
}

// Values a form can give that no maker would: each is refused with a
// warning and the board runs without it, drawn without writing out of
// place (the sanitizer tree sees any stray write).
TEST_F(BoardRunner, ValuesNoBoardNeedsAreWarnedAboutAndPassedOver)
{
    // Two faults in one form: an orientation outside the four known ones, and a highlight placed
    // inside the very panel that it names. The -5 comes back as 251 in the warning, since it is
    // held in eight unsigned bits: 256 - 5 = 251.
    const QString panel = QStringLiteral(
        "   <widget class=\"TRadioPanel\" name=\"ModePanel\">\n"
        "    <property name=\"List\"><string>ModeList</string></property>\n"
        "    <widget class=\"QComboBox\" name=\"ModeList\"/>\n"
        "    <widget class=\"TTwoJumper\" name=\"Pair\">\n"
        "     <property name=\"geometry\"><rect><x>0</x><y>30</y><width>200</width><height>16</height></rect></property>\n"
        "     <property name=\"Orientation\"><number>-5</number></property>\n"
        "    </widget>\n"
        "    <widget class=\"TBoardHighlight\" name=\"Inner\">\n"
        "     <property name=\"RadioPanel\"><string>ModePanel</string></property>\n"
        "    </widget>\n"
        "   </widget>");
    Warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&CollectWarning);
    TBoardRunner runner(Write("board.ui", Form(panel)));
    auto *pair = runner.MainWindow()->findChild<TTwoJumper *>("Pair");
    ASSERT_NE(pair, nullptr);
    // Drawn while the handler is still in place, so a warning given during painting is collected
    // as well.
    const QImage drawn = pair->grab().toImage();
    qInstallMessageHandler(previous);
    // The refused value leaves the jumper at otUp, and the refused panel leaves the highlight with
    // none.
    EXPECT_EQ(pair->Orientation(), otUp);
    EXPECT_EQ(drawn.size(), QSize(200, 16));
    EXPECT_EQ(runner.MainWindow()->findChild<TBoardHighlight *>("Inner")->RadioPanel(), nullptr);
    const QString said = Warnings.join('\n');
    EXPECT_TRUE(said.contains("Pair: Orientation 251 is none of otUp, otDown, otLeft, otRight")) << said.toStdString();
    EXPECT_TRUE(said.contains("Inner: RadioPanel ModePanel holds the highlight itself")) << said.toStdString();
}

// A ClosedFor of thousands of entries that the list does not have is kept
// short by the jumper and refused by the form's check, naming the jumper.
TEST_F(BoardRunner, HugeClosedForIsRefusedWithTheJumpersName)
{
    // The entries run from 0 to 4999, while ModeList is a combo box without any items, so none of
    // them can match.
    QStringList entries;
    for (int i = 0; i < 5000; ++i)
        entries.append(QString::number(i));
    const QString panel = QStringLiteral(
        "   <widget class=\"TRadioPanel\" name=\"ModePanel\">\n"
        "    <property name=\"List\"><string>ModeList</string></property>\n"
        "    <widget class=\"QComboBox\" name=\"ModeList\"/>\n"
        "    <widget class=\"TTwoJumper\" name=\"Pair\">\n"
        "     <property name=\"ClosedFor\"><string>%1</string></property>\n"
        "    </widget>\n"
        "   </widget>").arg(entries.join(','));
    // The previous handler has to come back on both ways out: before FAIL, which returns from the
    // test, and in the catch block.
    const QtMessageHandler previous = qInstallMessageHandler(&CollectWarning);
    try {
        TBoardRunner runner(Write("board.ui", Form(panel)));
        qInstallMessageHandler(previous);
        FAIL() << "the form was accepted";
    } catch (const std::runtime_error &refused) {
        qInstallMessageHandler(previous);
        EXPECT_TRUE(QString::fromUtf8(refused.what()).contains(": error: Pair.ClosedFor")) << refused.what();
    }
}

// A circle or the window taken away while the board runs leaves nothing
// behind that points at it: the tour starts with no circle and the runner
// ends without deleting the window twice.
TEST_F(BoardRunner, ACircleOrWindowDeletedWhileTheBoardRunsIsLetGo)
{
    QString client = Picture;
    // Puts the highlight inside the picture's own element, which makes it a child of the picture;
    // the next replacement names it as First.
    client.replace("   </widget>", "    <widget class=\"TBoardHighlight\" name=\"ModeHighlight\"/>\n   </widget>");
    client.replace("<property name=\"Menu\">", "<property name=\"First\"><string>ModeHighlight</string></property>\n"
                                               "    <property name=\"Menu\">");
    auto runner = std::make_unique<TBoardRunner>(Write("board.ui", Form(client)));
    auto *image = runner->MainWindow()->findChild<TBoardImage *>();
    ASSERT_NE(image->First(), nullptr);
    // Deleted directly, without telling the picture, which has to notice by itself and give null
    // from then on.
    delete image->First();
    EXPECT_EQ(image->First(), nullptr);
    TStartTourEvent start;
    // sendEvent delivers at once, so the tour has started, with no circle to begin at, before the
    // next line runs.
    QCoreApplication::sendEvent(image, &start);
    // The window goes before its runner. MainWindow must then give null, and the reset below ends
    // the runner while the test is still watching, which would delete the window a second time if
    // the runner had kept the old pointer.
    delete runner->MainWindow();
    EXPECT_EQ(runner->MainWindow(), nullptr);
    runner.reset();
}

// The example board is what a maker starts from: it must run as it is, every
// setting it stores known to its component, every circle with its panel.
TEST(ExampleBoard, RunsWithNothingPassedOver)
{
    // Runs from the examples folder itself, so the picture and the help file have to be found
    // beside this form.
    TBoardRunner runner(QStringLiteral(EXAMPLES_DIR "/velta4/velta4.ui"));
    EXPECT_TRUE(runner.Warnings().isEmpty()) << runner.Warnings().join('\n').toStdString();
    ASSERT_NE(runner.Supporter(), nullptr);
    EXPECT_EQ(runner.Supporter()->HelpFile(), QStringLiteral(EXAMPLES_DIR "/velta4/help.rtf"));
    EXPECT_EQ(runner.MainWindow()->findChild<TBoardImage *>()->Picture().Width(), 400);
    const QList<TBoardHighlight *> highlights = runner.MainWindow()->findChildren<TBoardHighlight *>();
    // The count keeps the loop below from passing merely because no highlights were found.
    EXPECT_EQ(highlights.size(), 4);
    for (const TBoardHighlight *highlight : highlights)
        EXPECT_NE(highlight->RadioPanel(), nullptr) << highlight->objectName().toStdString();
}

} // namespace
