#include "tboxrun.h"

#include "tapplication.h"
#include "tmessagebox_p.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int TickMs = 20;

void PrintLine(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString NameOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok: return QStringLiteral("Ok");
    case QMessageBox::Cancel: return QStringLiteral("Cancel");
    case QMessageBox::Yes: return QStringLiteral("Yes");
    case QMessageBox::No: return QStringLiteral("No");
    case QMessageBox::Retry: return QStringLiteral("Retry");
    default: return QStringLiteral("0x%1").arg(unsigned(button), 0, 16);
    }
}

QString NameOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information: return QStringLiteral("Information");
    case QMessageBox::Warning: return QStringLiteral("Warning");
    case QMessageBox::Critical: return QStringLiteral("Critical");
    case QMessageBox::Question: return QStringLiteral("Question");
    default: return QStringLiteral("NoIcon");
    }
}

// The buttons as they stand on screen, left to right: the box holds them in
// the order of their roles, and the style decides where each one goes.
QList<QAbstractButton *> ButtonsOnScreen(const QMessageBox *box)
{
    QList<QAbstractButton *> buttons = box->buttons();
    std::ranges::sort(buttons, {}, [](const QAbstractButton *button) { return button->mapToGlobal(QPoint()).x(); });
    return buttons;
}

// The icon the box shows: the standard icon whose picture a visible label
// of the box holds, "NoIcon" when none shows a picture.
QString IconOnScreen(const QMessageBox *box)
{
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->pixmap().isNull())
            continue;
        const QImage shown = label->pixmap().toImage();
        for (const QMessageBox::Icon icon : {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical,
                                             QMessageBox::Question}) {
            if (QMessageBox::standardIcon(icon).toImage() == shown)
                return NameOf(icon);
        }
        return QStringLiteral("unknown");
    }
    return NameOf(QMessageBox::NoIcon);
}

} // namespace

TBoxRun::TBoxRun(const QStringList &rows)
    : FRows(rows)
{
    connect(&FTimer, &QTimer::timeout, this, &TBoxRun::Tick);
    FTimer.start(TickMs);
}

// Also runs inside the modal loop of an open box, where it only reports.
void TBoxRun::Tick()
{
    ReportOpenBox();
    if (FWaiting)
        return;
    if (FRow == FRows.size()) {
        FTimer.stop();
        QCoreApplication::quit();
        return;
    }
    ++FRow;
    FWaiting = true;
    // Not from inside the tick: a timer does not fire again while its own
    // tick runs, and the box's modal loop needs the ticks to be reported.
    QTimer::singleShot(0, this, [this] { StartRow(FRows[FRow - 1]); });
}

void TBoxRun::StartRow(const QString &row)
{
    if (row == QLatin1String("error")) {
        TApplication::Instance()->SetOnIdle([this](TApplication *sender, bool &) {
            sender->SetOnIdle({});
            throw std::runtime_error(QStringLiteral("Row %1 failed at the idle moment").arg(FRow).toStdString());
        });
        return;
    }
    bool valid = false;
    const unsigned flags = row.toUInt(&valid, 0);
    if (!valid) {
        PrintLine(QStringLiteral("box %1: \"%2\" is neither flags nor \"error\"").arg(FRow).arg(row));
        QCoreApplication::exit(2);
        return;
    }
    RaiseBox(flags);
}

void TBoxRun::RaiseBox(unsigned flags)
{
    const int row = FRow;
    const int result = TMessageBox::Show(QStringLiteral("Message %1").arg(row), QStringLiteral("Box %1").arg(row), flags);
    PrintLine(QStringLiteral("box %1 result %2").arg(row).arg(result));
}

// Prints one line when the row's box is on screen: caption, text, the icon
// it shows, its buttons from left to right and the default button; one more
// once it has closed.
void TBoxRun::ReportOpenBox()
{
    if (!FWaiting)
        return;
    if (!FBoxReported) {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        FBox = box;
        FBoxReported = true;
        QStringList buttons;
        for (QAbstractButton *button : ButtonsOnScreen(box))
            buttons.append(NameOf(box->standardButton(button)));
        QPushButton *defaultButton = box->defaultButton();
        PrintLine(QStringLiteral("box %1 shown: caption \"%2\", text \"%3\", icon %4, buttons %5, default %6")
                      .arg(FRow)
                      .arg(box->windowTitle(), box->text(), IconOnScreen(box), buttons.join(' '),
                           defaultButton ? NameOf(box->standardButton(defaultButton)) : QStringLiteral("none")));
        return;
    }
    if (FBox && FBox->isVisible())
        return;
    FBoxReported = false;
    FWaiting = false;
    PrintLine(QStringLiteral("box %1 closed").arg(FRow));
}
