#pragma once
// A main window whose last tuning is recorded directly, and the trend window "Copy to trend"
// opens from it.
#include "mainwindow/Morv.h"
#include "mainwindow/MorvSnapshotBoxes.h"
#include "platform/ScriptedPlatform.h"
#include "platform/UserMoves.h"
#include "trend/window/MorvTrnd.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The main window's settings and boxes recorded as the last tuning, and "Copy to trend" enabled.
inline void RecordTuning(Morv& window)
{
    morvex::RecordTuningSnapshot(window.CheckedSettings(), morvex::SnapshotBoxesOf(window), window.TuningSnapshot);
    window.cmdTrend->setEnabled(true);
}

// Clicks "Copy to trend"; the trend window when it is loaded.
inline MorvTrnd* ClickCopyToTrend(Morv& window)
{
    window.cmdTrend->click();
    QApplication::processEvents();
    return qobject_cast<MorvTrnd*>(window.LoadedWindows.find(QString::fromLatin1(MorvTrnd::WindowName)));
}

// The platform of the tests with message boxes of its own, real ones among them.
inline morvex::Platform WithDialogs(morvex::ScriptedPlatform& scripted, std::shared_ptr<morvex::DialogService> dialogs)
{
    morvex::Platform platform = scripted.platform();
    platform.dialogs = std::move(dialogs);
    return platform;
}

// The main window shown with a model typed and tuned, and the trend window copied from it and
// active.
inline MorvTrnd* ShowTrendCopiedFrom(Morv& main)
{
    main.show();
    for (auto [box, typed] : {std::pair{main.txtKp, "1"}, std::pair{main.txtTheta, "1"}, std::pair{main.txtTau, "4"},
                              std::pair{main.txtTs, "1"}})
        box->setText(QString::fromLatin1(typed));
    RecordTuning(main);
    MorvTrnd* trend = ClickCopyToTrend(main);
    return trend && QTest::qWaitForWindowActive(trend) ? trend : nullptr;
}

// The focus moves as a tab would move it; the leave of the box it comes from follows.
inline void TabInto(QWidget* control)
{
    control->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

class TrendFixture : public ::testing::Test {
protected:
    morvex::ScriptedPlatform scripted;
    Morv main{scripted.platform()};

    // The model boxes typed and a tuning recorded for the main window's settings as they stand.
    void Tune(const char* kp = "1", const char* theta = "1", const char* tau = "4", const char* ts = "1")
    {
        main.txtKp->setText(QString::fromLatin1(kp));
        main.txtTheta->setText(QString::fromLatin1(theta));
        main.txtTau->setText(QString::fromLatin1(tau));
        main.txtTs->setText(QString::fromLatin1(ts));
        main.txtKc->setText(QStringLiteral("2.5"));
        main.txtTi->setText(QStringLiteral("3.2"));
        main.txtTd->setText(QStringLiteral("0.4"));
        RecordAsTuned();
    }

    void RecordAsTuned() { RecordTuning(main); }

    // The main window shown and active, and a model it can tune typed by the user.
    void TypeModel(const char* kp)
    {
        using namespace morvex::testing;
        main.show();
        EXPECT_TRUE(ActivateWindow(&main));
        for (auto [box, typed] : {std::pair{main.txtKp, kp}, std::pair{main.txtTheta, "1"}, std::pair{main.txtTau, "4"},
                                  std::pair{main.txtTs, "1"}})
            TypeOver(box, typed);
    }

    // The main window tuned by the user for a gain typed with every digit, then given a gain of
    // four significant figures, and both copied to the trend window, which opens with the focus in
    // its Kp box.
    MorvTrnd* TuneLongAndCopy()
    {
        using namespace morvex::testing;
        TypeModel("1.23456789012345");
        QTest::mouseClick(main.cmdTune, Qt::LeftButton);
        TypeOver(main.txtKc, "0.000123");
        QTest::mouseClick(main.cmdTrend, Qt::LeftButton);
        Settle();
        MorvTrnd* trend = Trend();
        EXPECT_TRUE(trend && ActivateWindow(trend));
        return trend;
    }
    MorvTrnd* CopyToTrend() { return ClickCopyToTrend(main); }

    // The main window shown and tuned, and the trend window copied from it and active.
    MorvTrnd* ShowTunedTrend()
    {
        main.show();
        Tune();
        MorvTrnd* trend = CopyToTrend();
        return trend && QTest::qWaitForWindowActive(trend) ? trend : nullptr;
    }

    // A tuning copied to the trend window, active, and the text typed into its box; the user is
    // still in the box.
    QLineEdit* TrendBoxTyping(QLineEdit* MorvTrnd::*box, const char* typed)
    {
        using namespace morvex::testing;
        main.show();
        Tune();
        MorvTrnd* trend = CopyToTrend();
        if (!trend || !ActivateWindow(trend))
            return nullptr;
        TypeOver(trend->*box, typed);
        return trend->*box;
    }

    MorvTrnd* Trend() const
    {
        return qobject_cast<MorvTrnd*>(main.LoadedWindows.find(QString::fromLatin1(MorvTrnd::WindowName)));
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const morvex::Message& message : scripted.dialogs->shown())
            texts.push_back(message.text.toStdString());
        return texts;
    }
};

inline std::string Text(const QLineEdit* box)
{
    return box->text().toStdString();
}
