#include "mainwindow/Morv.h"

#include <gtest/gtest.h>

TEST(Morv, HasItsCaption)
{
    Morv window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Morvex"));
}
