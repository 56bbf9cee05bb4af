#include "tapplication.h"
#ifndef TESTS_PUBLIC_API_ONLY
#include "tscopedanswerer.h"
#endif

#include <gtest/gtest.h>

// Component tests need a real application object; they run on the offscreen
// platform unless the caller chose another one. A message box nobody
// expected fails the test; tests that see only the library's public API
// cannot reach the boxes' answerer, which is private.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
#ifndef TESTS_PUBLIC_API_ONLY
    TScopedAnswerer::InstallUnexpectedBoxFailure();
#endif
    return RUN_ALL_TESTS();
}
