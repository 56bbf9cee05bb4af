#include "tapplication.h"
#include "tscopedanswerer.h"

#include <gtest/gtest.h>

// Component tests need a real application object; they run on the offscreen
// platform unless the caller chose another one.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    TScopedAnswerer::InstallUnexpectedBoxFailure();
    return RUN_ALL_TESTS();
}
