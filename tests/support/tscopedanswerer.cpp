/*
 * Swaps the message box answerer: a live object records requests and gives its fixed answer.
 */
#include "tscopedanswerer.h"

#include <gtest/gtest.h>

TScopedAnswerer::TScopedAnswerer(int answer)
    : FAnswer(answer)
{
    // FAnswer is read at each call, so SetAnswer() also affects boxes opened later.
    TMessageBox::SetAnswerer([this](const TMessageBoxRequest &request) {
        FRequests.append(request);
        return FAnswer;
    });
}

TScopedAnswerer::~TScopedAnswerer()
{
    InstallUnexpectedBoxFailure();
}

void TScopedAnswerer::InstallUnexpectedBoxFailure()
{
    TMessageBox::SetAnswerer([](const TMessageBoxRequest &request) {
        ADD_FAILURE() << "unexpected message box \"" << request.Caption.toStdString()
                      << "\": " << request.Text.toStdString();
        return IDCANCEL;
    });
}
