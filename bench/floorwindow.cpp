// The floor the program is measured against: a plain Qt window showing the
// same photograph, squeezed into 400 × 400 as the program shows it, and
// nothing else. Qt's reader is asked for the size shown, so that it too
// decodes a photograph larger than that at a fraction of its size.
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    QLabel window;
    window.setWindowTitle("Floor");
    window.setAlignment(Qt::AlignCenter);
    reader.setScaledSize(QSize(400, 400));
    window.setPixmap(QPixmap::fromImage(reader.read()));
    window.showMaximized();
    return application.exec();
}
