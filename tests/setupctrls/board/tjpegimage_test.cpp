// A photograph as a panel draws it: at the size it rests at, and zoomed,
// when its file is read again for the finer pixels.
#include "tjpegimage.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage Pattern(QSize size)
{
    QImage pattern(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            pattern.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    return pattern;
}

QByteArray Jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// What a panel's painter shows of the photograph drawn into `target`, the
// painter moved by `offset` as a circle's backdrop moves it.
QImage Shown(const std::function<void(QPainter &)> &draw, QPoint offset, QSize canvas = QSize(240, 240))
{
    QImage shown(canvas, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(offset);
    draw(painter);
    return shown;
}

const QRect AtRest(10, 10, 200, 200);

class TJpegImageFromFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        Bytes = Jpeg(Pattern(QSize(800, 880)));
        Write(Path, Bytes);
    }

    QTemporaryDir Folder;
    const QString Path = Folder.filePath(QStringLiteral("board.jpg"));
    QByteArray Bytes;
};

// At rest the photograph is drawn from a copy made at that size, wherever a
// circle's backdrop places it: the pixels are those of the decoding scaled.
TEST_F(TJpegImageFromFile, AtRestDrawsTheScaledDecodingsPixelsAtEveryPlace)
{
    const TJpegImage photo = TJpegImage::LoadFromFile(Path, AtRest.size());
    const QImage decoding = TJpegImage::Decode(Bytes).ImageCovering(AtRest.size());
    for (const QPoint offset : {QPoint(0, 0), QPoint(-37, -5), QPoint(3, 61)}) {
        const QImage expected = Shown([&](QPainter &p) { p.drawImage(AtRest, decoding); }, offset);
        EXPECT_EQ(Shown([&](QPainter &p) { photo.Draw(p, AtRest); }, offset), expected)
            << offset.x() << "," << offset.y();
    }
}

// Zoomed in, the finer decoding comes from the file read again. A file
// replaced by another picture or removed since is not drawn from: the
// picture at rest is shown enlarged instead of nothing.
TEST_F(TJpegImageFromFile, ZoomedInReadsTheFileAgainAndOutlivesItsLoss)
{
    const TJpegImage photo = TJpegImage::LoadFromFile(Path, AtRest.size());
    Shown([&](QPainter &p) { photo.Draw(p, AtRest); }, QPoint());
    EXPECT_EQ(photo.ImageCovering(QSize(800, 880)).size(), QSize(800, 880));
    const QImage zoomed = Shown([&](QPainter &p) { photo.Draw(p, QRect(0, 0, 800, 880)); }, QPoint(-300, -300));

    const struct {
        const char *What;
        std::function<void()> Change;
    } losses[] = {
        {"replaced", [&] { Write(Path, Jpeg(Pattern(QSize(640, 480)))); }},
        {"removed", [&] { QFile::remove(Path); }},
    };
    for (const auto &loss : losses) {
        const TJpegImage again = TJpegImage::LoadFromFile(Path, AtRest.size());
        Shown([&](QPainter &p) { again.Draw(p, AtRest); }, QPoint());
        loss.Change();
        EXPECT_THROW(again.ImageCovering(QSize(800, 880)), std::runtime_error) << loss.What;
        const QImage enlarged = Shown([&](QPainter &p) { again.Draw(p, QRect(0, 0, 800, 880)); }, QPoint(-300, -300));
        EXPECT_NE(enlarged.pixel(120, 120), qRgb(255, 255, 255)) << loss.What;
        EXPECT_NE(enlarged, zoomed) << loss.What << ": the finer pixels cannot have come from anywhere";
        Write(Path, Bytes);
    }
}

} // namespace
