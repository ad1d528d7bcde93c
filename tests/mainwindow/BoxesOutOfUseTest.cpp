// Menu items that take boxes out of use while one of them holds the cursor: the box is not left by
// the user, so its leave check neither stores its emptied text nor refuses it.
#include "SettingsFixture.h"

namespace {

// Drives menu items through their actions, as a user's choice would, so any box disabled or hidden
// by the choice loses the focus the way it does in use.
class BoxesOutOfUseTest : public SettingsFixture {
protected:
    void Choose(MenuItem Morv::*item)
    {
        (window.*item).action()->trigger();
        // A few passes of the event loop let the focus move and any leave check the choice sets
        // off finish before the test looks at the texts and messages.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
};

TEST_F(BoxesOutOfUseTest, APublishedMethodAndBackKeepsTheIterationSettings)
{
    ShowWindow();
    // Each of these boxes holds the focus in turn while the method switches to IMC and back. The
    // texts read before each round must survive unchanged, and no refusal may appear.
    for (QLineEdit* Morv::*box : {&Morv::txtPmin, &Morv::txtImin, &Morv::txtDmin, &Morv::txtMVovershootMax,
                                  &Morv::txtMaxIterations, &Morv::txtToleranceRequired}) {
        const std::string name = (window.*box)->objectName().toStdString();
        const std::string iterations = Text(window.txtMaxIterations);
        const std::string tolerance = Text(window.txtToleranceRequired);
        const std::string mvLimit = Text(window.txtMVovershootMax);
        // The box must hold the focus as the user left it; otherwise taking it out of use would
        // not test its leave check.
        TabInto(window.*box);
        Choose(&Morv::IMC);
        Choose(&Morv::Vossmere);
        EXPECT_EQ(Text(window.txtMaxIterations), iterations) << name;
        EXPECT_EQ(Text(window.txtToleranceRequired), tolerance) << name;
        EXPECT_EQ(Text(window.txtMVovershootMax), mvLimit) << name;
        EXPECT_TRUE(Messages().empty()) << name;
    }
}

TEST_F(BoxesOutOfUseTest, AnIntegratingProcessKeepsTheMVLimitOfTheBoxItBlanks)
{
    ShowWindow();
    const std::string mvLimit = Text(window.txtMVovershootMax);
    // The MV limit box holds the focus when Integrating is chosen. Back on SelfRegulating, its
    // text must be the one it had before.
    TabInto(window.txtMVovershootMax);
    Choose(&Morv::Integrating);
    Choose(&Morv::SelfRegulating);
    EXPECT_EQ(Text(window.txtMVovershootMax), mvLimit);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BoxesOutOfUseTest, FewerActionsRefuseNoneOfTheLimitBoxesTheyBlank)
{
    ShowWindow();
    const morvex::SearchLimits limits = window.SearchLimits;
    // Every pairing of a reduced action set with a limit box is tried, starting each time from PID
    // so the box can be enabled again.
    for (MenuItem Morv::*actions : {&Morv::PI, &Morv::Ponly, &Morv::Ionly}) {
        for (QLineEdit* Morv::*box : {&Morv::txtPmin, &Morv::txtPmax, &Morv::txtImin, &Morv::txtImax,
                                      &Morv::txtDmin, &Morv::txtDmax}) {
            Choose(&Morv::PID);
            // A box that PID itself leaves disabled cannot take the focus, so it has no leave to
            // test.
            if (!(window.*box)->isEnabled())
                continue;
            TabInto(window.*box);
            Choose(actions);
            EXPECT_TRUE(Messages().empty()) << (window.*box)->objectName().toStdString();
        }
    }
    // Going back to PID at the end must refuse nothing. The Kc, Ti and Td limits stored in
    // SearchLimits must equal those taken before the loop.
    Choose(&Morv::PID);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(window.SearchLimits.KcMin, limits.KcMin);
    EXPECT_EQ(window.SearchLimits.KcMax, limits.KcMax);
    EXPECT_EQ(window.SearchLimits.TiMin, limits.TiMin);
    EXPECT_EQ(window.SearchLimits.TiMax, limits.TiMax);
    EXPECT_EQ(window.SearchLimits.TdMin, limits.TdMin);
    EXPECT_EQ(window.SearchLimits.TdMax, limits.TdMax);
}

} // namespace
