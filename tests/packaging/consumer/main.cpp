// Shows a picture panel with one highlight and checks that the circle is
// drawn over the picture: the ring's peak is yellow where the picture is
// grey. Exits 0 when it is.
#include <tboardhighlight.h>
#include <tboardimage.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <cstdio>

namespace {

TPicture GreyPicture()
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);
    TPicture picture;
    picture.SetGraphic(TJpegImage::Decode(bytes));
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TBoardImage image;
    image.setCenterOnForm(false);
    image.SetPicture(GreyPicture());
    auto *circle = new TBoardHighlight(&image);
    circle->setGeometry(50, 50, 65, 65);
    circle->setProperty("HighlightType", "htSettings");
    image.show();
    const QImage shown = image.grab().toImage();
    const QColor peak = shown.pixelColor(50 + 60, 50 + 32);
    std::printf("ring peak %d,%d,%d\n", peak.red(), peak.green(), peak.blue());
    return peak.red() > 170 && peak.green() > 170 && peak.blue() < 100 ? 0 : 1;
}
