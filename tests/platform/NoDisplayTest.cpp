// Started where no windowing system answers, the program must explain itself and fail plainly,
// not abort inside Qt.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

TEST(NoDisplay, ProgramSaysItNeedsADisplayAndFailsWithoutCrashing)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MORVEX_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(30000));

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString said = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(said, QStringLiteral("Morvex needs a graphical display and could not open one; "
                                   "start it from a desktop session.\n"));
}

} // namespace
