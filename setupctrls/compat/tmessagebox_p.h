#pragma once

#include <QString>
#include <functional>

// Win32 message-box style flags and results. Components ask their questions
// with these values so that callers and tests speak one vocabulary.
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
    MB_SETFOREGROUND = 0x10000,
    MB_TOPMOST = 0x40000,
};

enum : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDRETRY = 4,
    IDYES = 6,
    IDNO = 7,
};

struct TMessageBoxRequest {
    QString Text;
    QString Caption;
    unsigned Flags = MB_OK;
};

// The one way the components open a modal message box. Tests install an
// answerer so that no test ever blocks on a box.
class TMessageBox {
public:
    using TAnswerer = std::function<int(const TMessageBoxRequest &)>;

    static int Show(const QString &text, const QString &caption, unsigned flags);
    static void SetAnswerer(TAnswerer answerer);

private:
    static int ShowModal(const TMessageBoxRequest &request);
    static TAnswerer &Answerer();
};
