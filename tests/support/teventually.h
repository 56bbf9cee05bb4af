#pragma once

#include <QTest>
#include <gtest/gtest.h>

// QtTest's QTRY_* macros report a failure to QtTest's own log and return,
// which GoogleTest never sees. These wait the same way, running the event
// loop until the condition holds or the time is up, and then let
// GoogleTest check it, so a condition that never comes fails the test.
#define EXPECT_EVENTUALLY_WITH_TIMEOUT(condition, milliseconds)                                    \
    EXPECT_TRUE(QTest::qWaitFor([&]() { return bool(condition); }, milliseconds)) << #condition

#define EXPECT_EVENTUALLY(condition) EXPECT_EVENTUALLY_WITH_TIMEOUT(condition, 5000)

#define EXPECT_EVENTUALLY_EQ(actual, expected)                                                     \
    do {                                                                                           \
        (void)QTest::qWaitFor([&]() { return (actual) == (expected); }, 5000);                     \
        EXPECT_EQ(actual, expected);                                                               \
    } while (false)
