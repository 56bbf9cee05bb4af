// The floor the program is measured against: a plain Qt window showing the
// same photograph, squeezed into 400 × 400 as the program shows it, and
// nothing else.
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
    window.setPixmap(QPixmap::fromImage(reader.read().scaled(400, 400)));
    window.showMaximized();
    return application.exec();
}
