// The trend window's boxes that take the main window's texts or a converted value: narrower than
// the main window's, they still show the whole text from its first character.
#include "TrendFixture.h"

#include "platform/ShownWhole.h"

#include <QAction>

using namespace morvex;

namespace {

class TrendWrittenBoxesTest : public TrendFixture {
protected:
    // A tuning whose texts are as long as the main window shows them.
    void TuneWide()
    {
        main.show();
        Tune("0.000000001", "123456.789", "987654.321", "0.123456789");
        main.txtKc->setText(QStringLiteral("500000000000000"));
        main.txtTi->setText(QStringLiteral("0.0000000123"));
        main.txtTd->setText(QStringLiteral("599000000000000"));
        RecordAsTuned();
    }

    void ExpectModelAndTuningShownWhole(MorvTrnd* trend)
    {
        for (QLineEdit* box : {trend->txtKp, trend->txtTheta, trend->txtTau, trend->txtTs, trend->txtKc, trend->txtTi,
                               trend->txtTd})
            ExpectShownWhole(box);
    }
};

TEST_F(TrendWrittenBoxesTest, CopyToTrendAndRestoreShowTheMainWindowsTextsWhole)
{
    TuneWide();
    MorvTrnd* trend = CopyToTrend();
    ASSERT_TRUE(trend);
    ASSERT_EQ(Text(trend->txtKc), "500000000000000");
    ExpectModelAndTuningShownWhole(trend);
    EXPECT_TRUE(trend->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/trend-copied-wide.png")));

    for (QLineEdit* box : {trend->txtKp, trend->txtKc, trend->txtTi})
        box->setText(QStringLiteral("1"));
    QTest::mouseClick(trend->cmdRestore, Qt::LeftButton);
    ASSERT_EQ(Text(trend->txtKp), "0.000000001");
    ExpectModelAndTuningShownWhole(trend);
}

TEST_F(TrendWrittenBoxesTest, AValueConvertedToOtherUnitsShowsEveryDigit)
{
    main.show();
    Tune();
    MorvTrnd* trend = CopyToTrend();
    ASSERT_TRUE(trend);
    trend->PB.setEnabled(true);
    trend->txtKc->setText(QStringLiteral("0.0000000000002"));
    scripted.dialogs->queueAnswer(MessageAnswer::Yes);
    trend->PB.action()->trigger();
    ASSERT_EQ(Text(trend->txtKc), "500000000000000");
    ExpectShownWhole(trend->txtKc);
}

} // namespace
