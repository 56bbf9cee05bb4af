#include "teventually.h"
#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tfittingsheet_p.h"
#include "tjpegimage.h"
#include "tmainform.h"
#include "tpdfreadback.h"
#include "tscopedanswerer.h"
#include "tsheetlayout_p.h"
#include "tsheetwriter_p.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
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

// The paper follows LC_ALL, LC_PAPER and LANG; each test says which it
// means, and the variables are put back afterwards.
class TPaperEnvironment {
public:
    TPaperEnvironment(const char *all, const char *paper, const char *lang)
    {
        Set("LC_ALL", all);
        Set("LC_PAPER", paper);
        Set("LANG", lang);
    }
    ~TPaperEnvironment()
    {
        for (const auto &[name, value] : Previous)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

private:
    void Set(const char *name, const char *value)
    {
        Previous.append({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
        value ? qputenv(name, value) : qunsetenv(name);
    }

    QList<std::pair<const char *, QByteArray>> Previous;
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
    // The sheet's footer names the version the program gives itself.
    FittingSheet() { QCoreApplication::setApplicationVersion(KORVA9_VERSION); }

    TPaperEnvironment Metric{"en_GB.UTF-8", nullptr, nullptr};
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
          "RS-485 Termination (485 C): fitted", "PC/104+ Boards Using 5V", "232", "422", "485", "3.3V", "VI/O", "5V",
          "These jumpers select the communication mode of COM1",
          "It is possible to damage other boards in the stack if an improper VI/O signaling level is used.",
          "Lay the board as in the photograph: component side up, the PC/104 Connector at the top.",
          "You can call us Monday to Friday, 8:00 to 17:00 Central European Time, at +49 30 5557 2190",
          "version " KORVA9_VERSION})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\nin: " << text.toStdString();
    EXPECT_TRUE(text.contains(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_FALSE(text.contains("RS-232 (factory default)")) << "only the chosen entry is printed";
    // The lists' names are kept off screen for screen readers; on paper the
    // chosen entry stands in the block's header.
    EXPECT_FALSE(text.contains("Communication mode"));
    for (const TFittingSheet::TBlock &block : TFittingSheet::Read(Form).Blocks)
        for (const TFittingSheet::TCaption &caption : block.Captions)
            EXPECT_FALSE(caption.Text.contains("voltage") || caption.Text.contains("mode")) << caption.Text.toStdString();
}

TEST_F(FittingSheet, TerminationIsReportedOnlyForAnRS485Mode)
{
    Choose(Form, 1, 0, true);
    EXPECT_FALSE(TPdfReadback(Export()).Text().contains("Termination"));
    Choose(Form, 2, 0, false);
    EXPECT_TRUE(TPdfReadback(Export()).Text().contains("RS-485 Termination (485 C): open."));
}

// The photograph is stored once, at the full resolution of the program's
// photograph (four times what the window shows at 100 %), for print; it is
// the bare board, as the window shows it.
TEST_F(FittingSheet, PhotographIsEmbeddedOnceAtItsFullResolution)
{
    Choose(Form, 1, 2, true);
    const QString path = Export();
    const TPdfReadback pdf(path);
    const QList<TPdfReadback::TImage> images = pdf.Images();
    const auto isPhotograph = [](const TPdfReadback::TImage &image) { return image.Width == 2400 && image.Height == 2640; };
    EXPECT_EQ(std::count_if(images.begin(), images.end(), isPhotograph), 1);
    EXPECT_TRUE(std::none_of(images.begin(), images.end(), [](const TPdfReadback::TImage &image) {
        return image.Width * 660 == image.Height * 600 && image.Width != 2400;
    })) << "a copy of the photograph at another size";

    const QList<QImage> stored = pdf.ExtractImages();
    const auto photograph = std::find_if(stored.begin(), stored.end(),
                                         [](const QImage &image) { return image.size() == QSize(2400, 2640); });
    ASSERT_NE(photograph, stored.end());
    const QImage shown = Form.BoardImage1->Picture().Graphic()->Image().convertToFormat(QImage::Format_RGB32);
    double difference = 0;
    for (int y = 0; y < shown.height(); y += 37)
        for (int x = 0; x < shown.width(); x += 41)
            difference += std::abs(qGray(photograph->pixel(x, y)) - qGray(shown.pixel(x, y)));
    EXPECT_LT(difference / ((shown.height() / 37 + 1) * (shown.width() / 41 + 1)), 4);
}

// The labels printed beside the jumper blocks stay readable: no number
// lies on one of them or on another circle. The labels' places in the
// photograph are those the board's renderer prints them at.
TEST_F(FittingSheet, NumbersOnThePhotographHideNoLabelAndNoCircle)
{
    const QList<std::pair<const char *, QRectF>> labels{
        {"JP2", {160, 498, 27, 12}},  {"JP5", {506, 404, 30, 11}},  {"3.3V", {468, 421, 41, 11}},
        {"VI/O", {468, 438, 41, 11}}, {"5V", {468, 454, 41, 11}},   {"232 422 485", {185, 471, 158, 10}},
        {"P2", {422, 476, 24, 12}},   {"COM2", {448, 513, 72, 11}}, {"U15", {364, 528, 30, 10}}};
    const TFittingSheet sheet = TFittingSheet::Read(Form);
    const TSheetLayout layout(sheet, TSheetWriter::PdfPageLayout(QLocale::c()).paintRect(QPageLayout::Millimeter).size());
    const double pixelsPerMillimetre = sheet.Photograph.width() / layout.Photograph().width();
    int numbers = 0;
    for (qsizetype i = 0; i < sheet.Circles.size(); ++i) {
        if (sheet.Circles[i].Block == 0)
            continue;
        ++numbers;
        const double radius = TSheetLayout::PhotoNumberDiameter / 2 * pixelsPerMillimetre;
        const QPointF centre = (layout.NumberCentres()[i] - layout.Photograph().topLeft()) * pixelsPerMillimetre;
        const QRectF disc(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        for (const TFittingSheet::TCircle &circle : sheet.Circles)
            EXPECT_FALSE(circle.Place.intersects(disc))
                << "number " << sheet.Circles[i].Block << " on " << circle.Title.toStdString();
        for (const auto &[label, place] : labels)
            EXPECT_FALSE(place.intersects(disc)) << "number " << sheet.Circles[i].Block << " on " << label;
    }
    EXPECT_EQ(numbers, 2);
}

struct TPaperCase {
    const char *All;
    const char *Paper;
    const char *Lang;
    const char *Size;
};

void PrintTo(const TPaperCase &paper, std::ostream *out)
{
    *out << "LC_ALL=" << (paper.All ? paper.All : "(unset)") << " LC_PAPER=" << (paper.Paper ? paper.Paper : "(unset)")
         << " LANG=" << (paper.Lang ? paper.Lang : "(unset)");
}

class Paper : public testing::TestWithParam<TPaperCase> {};

// The C library's order: LC_ALL over LC_PAPER over LANG; an empty variable
// counts as unset.
TEST_P(Paper, FollowsThePaperLocale)
{
    const TPaperEnvironment environment(GetParam().All, GetParam().Paper, GetParam().Lang);
    TMainForm form;
    QTemporaryDir folder;
    const QString path = folder.filePath("sheet.pdf");
    ASSERT_EQ(TSheetWriter::WritePdf(form, path), QString());
    EXPECT_EQ(TPdfReadback(path).PageSize(), GetParam().Size);
}

const char *const Letter = "612 x 792 pts (letter)";
const char *const A4 = "595 x 842 pts (A4)";

INSTANTIATE_TEST_SUITE_P(Locales, Paper,
                         testing::Values(TPaperCase{nullptr, "en_US.UTF-8", "de_DE.UTF-8", Letter},
                                         TPaperCase{"de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", A4},
                                         TPaperCase{"", "", "en_CA.UTF-8", Letter},
                                         TPaperCase{nullptr, "de_DE.UTF-8", "en_US.UTF-8", A4},
                                         TPaperCase{"C", nullptr, nullptr, A4},
                                         TPaperCase{nullptr, nullptr, "es_MX.UTF-8@euro", Letter}));

// ------------------------------------------------------------- the drawings

struct TFitCase {
    int Mode;
    int Voltage;
    bool Termination;
    std::set<QString> Fitted; // two-pin jumpers that must show a jumper
    const char *Words;        // what the mode block says to fit
};

// What the voltage block says, by list entry.
const char *const VoltageWords[]{"Leave all three pins open: no jumper.", "Bridge VI/O to 5V, lower two pins.",
                                 "Bridge VI/O to 3.3V, upper two pins."};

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

// The names printed beside the drawings: the caption above a jumper and its
// letter from the left. Under "485" stand the two two-wire jumpers, the
// termination jumper and the four RS-485 jumpers.
const char *const Fit232 = "Fit 232 A, B, C; leave all others open.";
const char *const Fit422 = "Fit 422 A, B; leave all others open.";
const char *const FitTwoWireTerminated = "Fit 485 A, B, C, D, E, F, G; leave all others open.";
const char *const FitTwoWire = "Fit 485 A, B, D, E, F, G; leave all others open.";
const char *const FitFourWireTerminated = "Fit 485 C, D, E, F, G; leave all others open.";
const char *const FitFourWire = "Fit 485 D, E, F, G; leave all others open.";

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
        const QPointF margin = TSheetWriter::PdfPageLayout(TSheetWriter::PaperLocale()).paintRect(QPageLayout::Millimeter).topLeft();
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

TEST_P(FittedJumpers, DrawnSaidAndMarkedAsFitted)
{
    const TFitCase &fit = GetParam();
    Choose(Form, fit.Mode, fit.Voltage, fit.Termination);
    const TPdfReadback pdf(Export());
    const TFittingSheet sheet = TFittingSheet::Read(Form);
    const QSizeF area = TSheetWriter::PdfPageLayout(TSheetWriter::PaperLocale()).paintRect(QPageLayout::Millimeter).size();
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

    const QString text = pdf.Text();
    EXPECT_TRUE(text.contains(fit.Words)) << fit.Words << "\nin: " << text.toStdString();
    EXPECT_TRUE(text.contains(VoltageWords[fit.Voltage])) << VoltageWords[fit.Voltage];

    // Thresholded to black and white, the strip under a fitted jumper is
    // mostly black (its letter box filled), under an open one mostly white;
    // beside the three pins only the bridged pair has its black bar.
    const QImage mono = pdf.Render(Dpi, rendered, TPdfReadback::TInk::BlackAndWhite);
    const auto blackShare = [&](const QRectF &millimetres) {
        const QRect pixels(PagePixel(millimetres.topLeft()) - rendered.topLeft(),
                           PagePixel(millimetres.bottomRight()) - rendered.topLeft());
        int black = 0;
        for (int y = pixels.top(); y < pixels.bottom(); ++y)
            for (int x = pixels.left(); x < pixels.right(); ++x)
                black += qGray(mono.pixel(x, y)) < 128;
        return double(black) / (pixels.width() * pixels.height());
    };
    const QRectF labels = layout.Blocks()[0].Labels;
    for (const TTwoJumper *jumper : Form.findChildren<TTwoJumper *>()) {
        const QRectF drawing = layout.PanelPlace(0, jumper->geometry());
        const QRectF under(drawing.left() + 1.5, labels.top() + 1.5, drawing.width() - 3, labels.height() - 3);
        const bool fitted = fit.Fitted.count(jumper->objectName()) > 0;
        const double share = blackShare(under);
        EXPECT_TRUE(fitted ? share > 0.4 : share < 0.2) << jumper->objectName().toStdString() << ": " << share;
    }
    const QRectF vio = layout.PanelPlace(1, Form.VIOJumper->geometry());
    const auto barBeside = [&](double fromTop) {
        return blackShare(QRectF(vio.right() + 0.7, vio.top() + fromTop * vio.height() - 1, 1.2, 2)) > 0.8;
    };
    EXPECT_EQ(barBeside(1.0 / 6), fit.Voltage == 2) << "upper pin";
    EXPECT_EQ(barBeside(5.0 / 6), fit.Voltage == 1) << "lower pin";
}

INSTANTIATE_TEST_SUITE_P(ModesAndVoltages, FittedJumpers,
                         testing::Values(TFitCase{0, 0, true, RS232, Fit232}, TFitCase{0, 1, true, RS232, Fit232},
                                         TFitCase{0, 2, true, RS232, Fit232}, TFitCase{1, 0, true, RS422, Fit422},
                                         TFitCase{1, 1, true, RS422, Fit422}, TFitCase{1, 2, true, RS422, Fit422},
                                         TFitCase{2, 0, true, TwoWireTerminated, FitTwoWireTerminated},
                                         TFitCase{2, 1, true, TwoWireTerminated, FitTwoWireTerminated},
                                         TFitCase{2, 2, true, TwoWireTerminated, FitTwoWireTerminated},
                                         TFitCase{3, 0, true, FourWireTerminated, FitFourWireTerminated},
                                         TFitCase{3, 1, true, FourWireTerminated, FitFourWireTerminated},
                                         TFitCase{3, 2, true, FourWireTerminated, FitFourWireTerminated},
                                         TFitCase{2, 1, false, TwoWire, FitTwoWire},
                                         TFitCase{3, 2, false, FourWire, FitFourWire}));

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

// Printed to a file through the print dialog's printer, the sheet is the
// exported page: the same paper, margins, title and creator, and the dialog
// offers the export's file name.
TEST_F(FittingSheet, PrintedToAFileGivesTheExportedPage)
{
    QPrinter printer(QPrinter::HighResolution);
    TSheetWriter::PreparePrinter(Form, printer);
    EXPECT_EQ(printer.docName(), QStringLiteral("korva9-fitting-sheet.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("printed.pdf"));
    Choose(Form, 1, 2, true);
    EXPECT_EQ(TSheetWriter::Print(Form, printer), QString());
    const TPdfReadback printed(Path("printed.pdf"));
    const TPdfReadback exported(Export());
    EXPECT_EQ(printed.Pages(), 1);
    EXPECT_TRUE(printed.Text().contains("PC/104+ Boards Using 3.3V"));
    for (const char *field : {"Title", "Creator", "Page size"})
        EXPECT_EQ(printed.Field(field), exported.Field(field)) << field;
    EXPECT_EQ(exported.Field("Title"), "KORVA-9 Jumper Fitting Sheet");

    const QImage printedPage = printed.Render(30, {}, TPdfReadback::TInk::Grey);
    const QImage exportedPage = exported.Render(30, {}, TPdfReadback::TInk::Grey);
    ASSERT_EQ(printedPage.size(), exportedPage.size());
    double difference = 0;
    for (int y = 0; y < printedPage.height(); ++y)
        for (int x = 0; x < printedPage.width(); ++x)
            difference += std::abs(qGray(printedPage.pixel(x, y)) - qGray(exportedPage.pixel(x, y)));
    EXPECT_LT(difference / (printedPage.width() * printedPage.height()), 2) << "the pages differ";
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
