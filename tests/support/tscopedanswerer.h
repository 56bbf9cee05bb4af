#pragma once

#include "tmessagebox_p.h"

#include <QList>

// Answers every message box opened while it lives with a fixed result and
// keeps what was asked. Outside its scope any box fails the running test, so
// no test ever blocks on a modal box.
class TScopedAnswerer {
public:
    explicit TScopedAnswerer(int answer = IDOK);
    ~TScopedAnswerer();

    void SetAnswer(int answer) { FAnswer = answer; }
    const QList<TMessageBoxRequest> &Requests() const { return FRequests; }

    static void InstallUnexpectedBoxFailure();

private:
    int FAnswer;
    QList<TMessageBoxRequest> FRequests;
};
