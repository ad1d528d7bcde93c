// A box deleted while the user edits it hands the focus on as it goes; the font that follows its
// text lets it go quietly, and the boxes beside it keep following theirs.
#include "platform/ControlDesign.h"
#include "platform/DesignFont.h"
#include "platform/UserMoves.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::testing;

namespace {

TEST(DeletedBoxTest, ABoxDeletedInTheMiddleOfAnEditGoesQuietly)
{
    QWidget window;
    window.resize(300, 100);
    QLineEdit* box = design::MakeBox(&window, "txtKp", 100, 100, 1000, "", 0, nullptr);
    QLineEdit* beside = design::MakeBox(&window, "txtTheta", 100, 1300, 1000, "", 0, nullptr);
    window.show();
    ASSERT_TRUE(ActivateWindow(&window));
    TypeOver(box, "1.23456789012345");
    ASSERT_EQ(QApplication::focusWidget(), box);

    delete box;
    Settle();
    beside->setText(QStringLiteral("1.23456789012345"));
    EXPECT_LT(beside->font().pointSizeF(), DesignFont(true).pointSizeF());
}

} // namespace
