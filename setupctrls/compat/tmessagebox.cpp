/*
 * Asks a question given in Win32 flags through a Qt message box and returns the matching Win32
 * result. Show hands the request to the installed answerer, if there is one, and opens no box;
 * otherwise ShowModal blocks until the box is closed. The answerer is shared by the whole process
 * and stays until SetAnswerer replaces it.
 */
#include "tmessagebox_p.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Each mask cuts one group out of the flags. 0x124 splits into 0x4 for Yes and No, 0x20 for the
// question icon and 0x100 for the second button as default, here No.
constexpr unsigned ButtonMask = 0xF;
constexpr unsigned IconMask = 0xF0;
constexpr unsigned DefaultButtonMask = 0xF00;

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & IconMask) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct TButtonChoice {
    QMessageBox::StandardButton Button;
    int Result;
};

QList<TButtonChoice> ButtonsOf(unsigned flags)
{
    switch (flags & ButtonMask) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

} // namespace

int TMessageBox::Show(const QString &text, const QString &caption, unsigned flags)
{
    const TMessageBoxRequest request{text, caption, flags};
    if (Answerer())
        return Answerer()(request);
    return ShowModal(request);
}

void TMessageBox::SetAnswerer(TAnswerer answerer)
{
    // An empty function brings the real box back, as Show tests the answerer before it calls it.
    Answerer() = std::move(answerer);
}

int TMessageBox::ShowModal(const TMessageBoxRequest &request)
{
    QMessageBox box(IconOf(request.Flags), request.Caption, request.Text);
    // A screen reader says a window's description as the window opens; the
    // box's text is otherwise left unread, and only the focused button heard.
    box.setAccessibleDescription(request.Text);
    const QList<TButtonChoice> choices = ButtonsOf(request.Flags);
    for (const TButtonChoice &choice : choices)
        box.addButton(choice.Button);
    const int defaultIndex = (request.Flags & DefaultButtonMask) == MB_DEFBUTTON2 ? 1 : 0;
    // A box with a single button has no index 1, so MB_DEFBUTTON2 falls back to the first choice
    // there.
    box.setDefaultButton(choices.value(defaultIndex, choices.first()).Button);
    if (request.Flags & MB_TOPMOST)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (request.Flags & MB_SETFOREGROUND)
        box.activateWindow();
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    for (const TButtonChoice &choice : choices)
        if (clicked == box.button(choice.Button))
            return choice.Result;
    // A box that closes with none of the offered buttons as the clicked one counts as cancelled,
    // even if it had no Cancel button.
    return IDCANCEL;
}

TMessageBox::TAnswerer &TMessageBox::Answerer()
{
    static TAnswerer answerer;
    return answerer;
}
