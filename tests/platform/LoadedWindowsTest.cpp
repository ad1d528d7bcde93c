/*
 * Checks that LoadedWindows tracks windows by name, hides unloaded ones and defers their deletion,
 * and holds deletion back while a LoopGuard is alive. Also checks that AppControl ends once.
 */
#include "platform/AppControl.h"
#include "platform/LoadedWindows.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace morvex {
namespace {

// Carries out pending deleteLater deletions now, so the QPointer shows whether the widget is gone.
void RunDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(LoadedWindows, UnloadingHidesAndDeletesAnIdleWindow)
{
    LoadedWindows windows;
    QPointer<QWidget> help = new QWidget;
    help->show();
    windows.add("MorvCC", help);
    EXPECT_EQ(windows.find("MorvCC"), help.data());
    EXPECT_FALSE(windows.isLoaded("MorvIMC"));

    // Unloading a name that was never added leaves the loaded window alone.
    windows.unload("MorvIMC");
    windows.unload("MorvCC");
    EXPECT_FALSE(windows.isLoaded("MorvCC"));
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isHidden());
    RunDeferredDeletes();
    EXPECT_FALSE(help);
}

TEST(LoadedWindows, AWindowWhoseLoopRunsIsStoppedAndDeletedOnlyAfterTheLoop)
{
    LoadedWindows windows;
    QPointer<QWidget> trend = new QWidget;
    bool stopped = false;
    // The third argument runs on unload, as the stopped flag shows.
    windows.add("MorvTrnd", trend, [&] { stopped = true; });
    {
        LoadedWindows::LoopGuard plot = windows.enterLoop("MorvTrnd");
        windows.unload("MorvTrnd");
        EXPECT_TRUE(stopped);
        EXPECT_FALSE(windows.isLoaded("MorvTrnd"));
        RunDeferredDeletes();
        EXPECT_TRUE(trend) << "deleted under its own loop";
    }
    // Leaving the guard's scope releases the deferred delete.
    RunDeferredDeletes();
    EXPECT_FALSE(trend);
}

TEST(AppControl, EndingRaisesTheFlagAndLeavesTheEventLoop)
{
    int exits = 0;
    // endProgram raises isEnding and calls the exit callback exactly once.
    AppControl app([&] { ++exits; });
    EXPECT_FALSE(app.isEnding());
    app.endProgram();
    EXPECT_TRUE(app.isEnding());
    EXPECT_EQ(exits, 1);
}

} // namespace
} // namespace morvex
