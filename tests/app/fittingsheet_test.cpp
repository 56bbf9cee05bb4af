#include "teventually.h"
#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tfittingsheet.h"
#include "tmainform.h"
#include "tpdfreadback.h"
#include "tscopedanswerer.h"
#include "tsheetlayout.h"
#include "tsheetwriter.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>

namespace {

// Picks list entries and clicks the check box the way the user does: the
// mode list's change handler runs, the voltage jumper follows its list, the
// check box raises its click.
void Choose(TMainForm &form, int mode, int voltage, bool termination)
{
    form.ModeCombo->setCurrentIndex(mode);
    form.ModeComboChange(form.ModeCombo);
    form.TermCheck->setChecked(termination);
    form.VIOCombo->setCurrentIndex(voltage);
}

// The locale decides the paper; each test says which it means.
class TDefaultLocale {
public:
    explicit TDefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~TDefaultLocale() { QLocale::setDefault(Previous); }

private:
    QLocale Previous;
};

// Writes beyond `bytes` fail in this process while it lives, as on a full
// disk; the signal such a write raises is ignored so that the write reports.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &Previous);
        PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &Previous);
        std::signal(SIGXFSZ, PreviousHandler);
    }

private:
    rlimit Previous{};
    void (*PreviousHandler)(int) = nullptr;
};

double ToPixels(double millimetres, int dotsPerInch)
{
    return millimetres * dotsPerInch / TSheetLayout::MillimetresPerInch;
}

class FittingSheet : public testing::Test {
protected:
    TDefaultLocale Metric{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    TMainForm Form;
    QTemporaryDir Folder;

    QString Path(const char *name) const { return Folder.filePath(name); }

    QString Export()
    {
        const QString path = Path("sheet.pdf");
        EXPECT_EQ(TSheetWriter::WritePdf(Form, path), QString());
        return path;
    }
};

TEST_F(FittingSheet, OnePageWithTitlesChoicesWarningAndSupport)
{
    Choose(Form, 3, 1, true);
    const TPdfReadback pdf(Export());
    EXPECT_EQ(pdf.Pages(), 1);
    EXPECT_EQ(pdf.PageSize(), "595 x 842 pts (A4)");
    const QString text = pdf.Text();
    for (const char *expected :
         {"KORVA-9 Jumper Fitting Sheet", "Protocol/Mode", "I/O Voltage", "RS-485 (Four-Wire)",
          "RS-485 Termination: on", "PC/104+ Boards Using 5V", "232", "422", "485", "3.3V", "VI/O", "5V",
          "These jumpers select the communication mode of COM1",
          "It is possible to damage other boards in the stack if an improper VI/O signaling level is used.",
          "You can call us Monday to Friday, 8:00 to 17:00 Central European Time, at +49 30 5557 2190",
          "version " KORVA9_VERSION})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\nin: " << text.toStdString();
    EXPECT_TRUE(text.contains(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_FALSE(text.contains("RS-232 (factory default)")) << "only the chosen entry is printed";
}

TEST_F(FittingSheet, TerminationIsReportedOnlyForAnRS485Mode)
{
    Choose(Form, 1, 0, true);
    EXPECT_FALSE(TPdfReadback(Export()).Text().contains("Termination"));
    Choose(Form, 2, 0, false);
    EXPECT_TRUE(TPdfReadback(Export()).Text().contains("RS-485 Termination: off"));
}

// The photograph is rebuilt for print with the settings rings laid into it,
// not copied from the 400 × 400 screen panel.
TEST_F(FittingSheet, PhotographIsEmbeddedAtPrintResolutionInItsOwnProportions)
{
    const QList<TPdfReadback::TImage> images = TPdfReadback(Export()).Images();
    const auto photograph = std::find_if(images.begin(), images.end(), [](const TPdfReadback::TImage &image) {
        return image.Width >= 600 && image.Width * 660 == image.Height * 600;
    });
    ASSERT_NE(photograph, images.end()) << images.size() << " images, none shaped like the photograph";
    EXPECT_GE(photograph->PixelsPerInch, 300);
}

TEST(FittingSheetPage, LetterWhereTheLocaleMeasuresInUsUnitsA4Elsewhere)
{
    EXPECT_EQ(TSheetWriter::PageSizeFor(QLocale(QLocale::English, QLocale::UnitedStates)).id(), QPageSize::Letter);
    EXPECT_EQ(TSheetWriter::PageSizeFor(QLocale(QLocale::English, QLocale::UnitedKingdom)).id(), QPageSize::A4);
    EXPECT_EQ(TSheetWriter::PageSizeFor(QLocale(QLocale::German, QLocale::Germany)).id(), QPageSize::A4);

    TDefaultLocale american(QLocale(QLocale::English, QLocale::UnitedStates));
    TMainForm form;
    QTemporaryDir folder;
    const QString path = folder.filePath("letter.pdf");
    ASSERT_EQ(TSheetWriter::WritePdf(form, path), QString());
    const TPdfReadback pdf(path);
    EXPECT_EQ(pdf.Pages(), 1);
    EXPECT_EQ(pdf.PageSize(), "612 x 792 pts (letter)");
}

// ------------------------------------------------------------- the drawings

struct TFitCase {
    int Mode;
    int Voltage;
    bool Termination;
    std::set<QString> Fitted; // two-pin jumpers that must show a jumper
};

void PrintTo(const TFitCase &fit, std::ostream *out)
{
    *out << "mode " << fit.Mode << ", voltage " << fit.Voltage << ", termination "
         << (fit.Termination ? "on" : "off");
}

const std::set<QString> RS232{"RS232JumperA", "RS232JumperB", "RS232JumperC"};
const std::set<QString> RS422{"RS422JumperA", "RS422JumperB"};
const std::set<QString> FourWire{"RS485JumperA", "RS485JumperB", "RS485JumperC", "RS485JumperD"};
const std::set<QString> FourWireTerminated{"RS485JumperA", "RS485JumperB", "RS485JumperC", "RS485JumperD",
                                           "TermJumper"};
const std::set<QString> TwoWire{"TwoWireJumperA", "TwoWireJumperB", "RS485JumperA", "RS485JumperB",
                                "RS485JumperC", "RS485JumperD"};
const std::set<QString> TwoWireTerminated{"TwoWireJumperA", "TwoWireJumperB", "RS485JumperA", "RS485JumperB",
                                          "RS485JumperC", "RS485JumperD", "TermJumper"};

// Rendered at 300 dpi, every fitted jumper is dark red where the layout puts
// its drawing and every bare header is grey. The three-pin jumper bridges
// the lower pair (VI/O to 5V) or the upper pair (VI/O to 3.3V).
class FittedJumpers : public FittingSheet, public testing::WithParamInterface<TFitCase> {
protected:
    static constexpr int Dpi = 300;

    static bool DarkRed(QRgb pixel) { return qRed(pixel) > 100 && qRed(pixel) < 160 && qGreen(pixel) < 40 && qBlue(pixel) < 40; }
    static bool Grey(QRgb pixel)
    {
        return std::abs(qRed(pixel) - 128) < 30 && std::abs(qGreen(pixel) - 128) < 30 && std::abs(qBlue(pixel) - 128) < 30;
    }

    // Where a point in millimetres of the printable area lies on the page,
    // in pixels.
    static QPoint PagePixel(QPointF millimetres)
    {
        const QPointF margin = TSheetWriter::PdfPageLayout(QLocale()).paintRect(QPageLayout::Millimeter).topLeft();
        const QPointF at = margin + millimetres;
        return QPoint(int(ToPixels(at.x(), Dpi)), int(ToPixels(at.y(), Dpi)));
    }

    // The page pixel at `point` of a control on a settings panel.
    static QPoint PagePixel(const TSheetLayout &layout, int block, const QWidget &control, QPoint point)
    {
        const QRectF place = layout.PanelPlace(block, control.geometry());
        const double pixel = place.width() / control.width();
        return PagePixel(place.topLeft() + (QPointF(point) + QPointF(0.5, 0.5)) * pixel);
    }

    // Only the blocks are rendered; the photograph above them would cost
    // most of the time.
    static QRect BlocksOnPage(const TSheetLayout &layout)
    {
        QRectF blocks;
        for (const TSheetLayout::TBlockPlaces &places : layout.Blocks())
            blocks |= places.Frame;
        return QRect(PagePixel(blocks.topLeft()), PagePixel(blocks.bottomRight()));
    }
};

TEST_P(FittedJumpers, DarkRedWhereFittedGreyWhereBare)
{
    const TFitCase &fit = GetParam();
    Choose(Form, fit.Mode, fit.Voltage, fit.Termination);
    const TPdfReadback pdf(Export());
    const TFittingSheet sheet = TFittingSheet::Read(Form);
    const QSizeF area = TSheetWriter::PdfPageLayout(QLocale()).paintRect(QPageLayout::Millimeter).size();
    const TSheetLayout layout(sheet, area);
    ASSERT_EQ(sheet.Blocks.size(), 2);
    ASSERT_EQ(sheet.Blocks[0].Title, "Protocol/Mode");
    const QRect rendered = BlocksOnPage(layout);
    const QImage blocks = pdf.Render(Dpi, rendered);
    ASSERT_FALSE(blocks.isNull());
    const auto pixelAt = [&](QPoint onPage) { return blocks.pixel(onPage - rendered.topLeft()); };

    // 4, 15 of a two-pin drawing lying otLeft is cap or body, clear of its pins.
    for (const TTwoJumper *jumper : Form.findChildren<TTwoJumper *>()) {
        const QPoint at = PagePixel(layout, 0, *jumper, QPoint(4, 15));
        const bool fitted = fit.Fitted.count(jumper->objectName()) > 0;
        const QRgb pixel = pixelAt(at);
        EXPECT_TRUE(fitted ? DarkRed(pixel) : Grey(pixel))
            << jumper->objectName().toStdString() << (fitted ? " should be fitted" : " should be bare") << ", at "
            << at.x() << "," << at.y() << " is " << QColor(pixel).name().toStdString();
    }
    // Beyond the outer pins: the lower pair's jumper covers 9, 38 and the
    // upper pair's 9, 4 of the three-pin drawing.
    const QRgb lower = pixelAt(PagePixel(layout, 1, *Form.VIOJumper, QPoint(9, 38)));
    const QRgb upper = pixelAt(PagePixel(layout, 1, *Form.VIOJumper, QPoint(9, 4)));
    EXPECT_TRUE(fit.Voltage == 1 ? DarkRed(lower) : Grey(lower)) << QColor(lower).name().toStdString();
    EXPECT_TRUE(fit.Voltage == 2 ? DarkRed(upper) : Grey(upper)) << QColor(upper).name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(ModesAndVoltages, FittedJumpers,
                         testing::Values(TFitCase{0, 0, true, RS232}, TFitCase{0, 1, true, RS232},
                                         TFitCase{0, 2, true, RS232}, TFitCase{1, 0, true, RS422},
                                         TFitCase{1, 1, true, RS422}, TFitCase{1, 2, true, RS422},
                                         TFitCase{2, 0, true, TwoWireTerminated},
                                         TFitCase{2, 1, true, TwoWireTerminated},
                                         TFitCase{2, 2, true, TwoWireTerminated},
                                         TFitCase{3, 0, true, FourWireTerminated},
                                         TFitCase{3, 1, true, FourWireTerminated},
                                         TFitCase{3, 2, true, FourWireTerminated},
                                         TFitCase{2, 1, false, TwoWire}, TFitCase{3, 2, false, FourWire}));

// ------------------------------------------------- read from the live window

// The sheet tells what the window shows, not what the board once defined.
TEST_F(FittingSheet, ContentComesFromTheWindowAsItStands)
{
    Form.VIOWarningLabel->setText("Changed warning");
    Form.RS232JumperA->SetJumperColor(0x00FF00); // green
    const TFittingSheet sheet = TFittingSheet::Read(Form);
    ASSERT_EQ(sheet.Blocks.size(), 2);
    ASSERT_EQ(sheet.Blocks[1].Notes.size(), 1);
    EXPECT_EQ(sheet.Blocks[1].Notes[0].Text, "Changed warning");
    EXPECT_TRUE(sheet.Blocks[1].Notes[0].Bold);
    const auto drawing = std::find_if(sheet.Blocks[0].Drawings.begin(), sheet.Blocks[0].Drawings.end(),
                                      [](const TFittingSheet::TDrawing &d) { return d.Name == "RS232JumperA"; });
    ASSERT_NE(drawing, sheet.Blocks[0].Drawings.end());
    EXPECT_EQ(drawing->Picture.pixel(4, 15), qRgb(0, 0xFF, 0));
}

// Hovering a circle raises it, which reorders the picture panel's children;
// the blocks keep the order of the "&Settings" menu.
TEST_F(FittingSheet, BlocksFollowTheSettingsMenuAlsoAfterACircleWasRaised)
{
    const auto titles = [this] {
        QStringList titles;
        for (const TFittingSheet::TBlock &block : TFittingSheet::Read(Form).Blocks)
            titles.append(block.Title);
        return titles;
    };
    EXPECT_EQ(titles(), QStringList({"Protocol/Mode", "I/O Voltage"}));
    Form.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    EXPECT_EVENTUALLY(Form.findChild<QMenu *>("Settings1"));
    Form.findChild<TBoardHighlight *>("ModeHighlight")->raise();
    EXPECT_EQ(titles(), QStringList({"Protocol/Mode", "I/O Voltage"}));
    const TFittingSheet sheet = TFittingSheet::Read(Form);
    std::set<int> numbered;
    for (const TFittingSheet::TCircle &circle : sheet.Circles)
        if (circle.Block != 0)
            numbered.insert(circle.Block);
    EXPECT_EQ(numbered, std::set<int>({1, 2}));
    EXPECT_EQ(sheet.Circles.size(), 9);
}

// ---------------------------------------------------------- the File menu

TEST_F(FittingSheet, FileMenuOffersPrintAndExportBeforeExit)
{
    QStringList captions;
    for (const QAction *action : Form.findChild<QMenu *>("File1")->actions())
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(captions, QStringList({"&Print Fitting Sheet\u2026", "Expor&t Fitting Sheet as PDF\u2026", "-", "&Exit"}));
    EXPECT_EQ(Form.PrintFittingSheet1->shortcut(), QKeySequence(QKeySequence::Print));
}

TEST_F(FittingSheet, PrintsThroughThePrinterAsOnePage)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("printed.pdf"));
    Choose(Form, 1, 2, true);
    EXPECT_EQ(TSheetWriter::Print(Form, printer), QString());
    const TPdfReadback pdf(Path("printed.pdf"));
    EXPECT_EQ(pdf.Pages(), 1);
    EXPECT_TRUE(pdf.Text().contains("PC/104+ Boards Using 3.3V"));
}

// A failed export is shown with the path and the reason, and leaves an
// existing file as it was.
TEST_F(FittingSheet, ExportThatCannotBeWrittenIsReportedAndLosesNothing)
{
    TScopedAnswerer answerer;
    const QString missing = Path("no such folder/sheet.pdf");
    EXPECT_FALSE(Form.ExportFittingSheet(missing));
    ASSERT_EQ(answerer.Requests().size(), 1);
    EXPECT_TRUE(answerer.Requests()[0].Text.contains(missing));
    EXPECT_TRUE(answerer.Requests()[0].Text.contains("No such file or directory"));
    EXPECT_FALSE(QFile::exists(missing));

    const QString existing = Path("kept.pdf");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("an earlier sheet");
    file.close();
    {
        TFileSizeLimit diskFull(64 * 1024);
        EXPECT_FALSE(Form.ExportFittingSheet(existing));
    }
    ASSERT_EQ(answerer.Requests().size(), 2);
    EXPECT_TRUE(answerer.Requests()[1].Text.contains(existing));
    EXPECT_TRUE(answerer.Requests()[1].Text.contains("File too large"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "an earlier sheet");
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList({"kept.pdf"})) << "no temporary file is left";
}

} // namespace
