#include "tboxrun.h"

#include "tapplication.h"
#include "tmessagebox.h"

#include <QAbstractButton>
#include <QPushButton>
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

// Prints one line when the row's box is on screen: caption, icon, buttons in
// the order the box holds them and the default button; one more once it has
// closed.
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
        for (QAbstractButton *button : box->buttons())
            buttons.append(NameOf(box->standardButton(button)));
        QPushButton *defaultButton = box->defaultButton();
        PrintLine(QStringLiteral("box %1 shown: caption \"%2\", text \"%3\", icon %4, buttons %5, default %6")
                      .arg(FRow)
                      .arg(box->windowTitle(), box->text(), NameOf(box->icon()), buttons.join(' '),
                           defaultButton ? NameOf(box->standardButton(defaultButton)) : QStringLiteral("none")));
        return;
    }
    if (FBox && FBox->isVisible())
        return;
    FBoxReported = false;
    FWaiting = false;
    PrintLine(QStringLiteral("box %1 closed").arg(FRow));
}
