// Started where Qt cannot open a display, the program must pass on Qt's own reason, add a sentence
// true for any cause and fail plainly, not abort inside Qt.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct StartCase {
    const char* name;
    const char* platform;
    const char* display; // nullptr: no DISPLAY at all
    std::vector<const char*> reasons; // parts of Qt's lines, in the order they must come
};

// Each case gives the platform plugin, the display to set and Qt's expected lines in order.
const StartCase StartCases[] = {
    {"no display", "xcb", nullptr,
     {"could not connect to display", "Could not load the Qt platform plugin \"xcb\"",
      "Available platform plugins are:"}},
    {"a display no server answers on", "xcb", ":987",
     {"could not connect to display :987", "Could not load the Qt platform plugin \"xcb\"",
      "Available platform plugins are:"}},
    {"a platform plugin that does not exist", "nosuch", nullptr,
     {"Could not find the Qt platform plugin \"nosuch\"", "Available platform plugins are:"}},
};

TEST(NoDisplay, ProgramShowsQtsReasonThenSaysItCouldNotOpenADisplayAndFails)
{
    for (const StartCase& c : StartCases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both display variables are removed so that only the case's DISPLAY, if any, is seen.
        // QT_MESSAGE_PATTERN is removed so Qt's messages reach stderr as plain text the search
        // below can match.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
        if (c.display)
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        // Forces the plugin under test rather than letting Qt choose one.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));

        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(MORVEX_PROGRAM), {});
        // The case fails if the program has not ended within 30 seconds.
        ASSERT_TRUE(program.waitForFinished(30000));

        // A normal exit with code 1 is a plain failure; an abort inside Qt would not be a normal
        // exit.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        const QString said = QString::fromUtf8(program.readAllStandardError());
        SCOPED_TRACE(said.toStdString());
        const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        // The program's own sentence must be the last non-empty line of stderr.
        EXPECT_EQ(lines.back().toStdString(), "Morvex could not open a graphical display; Qt gives the reason above.");
        qsizetype next = 0;
        for (const char* reason : c.reasons) {
            while (next < lines.size() - 1 && !lines[next].contains(QLatin1String(reason)))
                ++next;
            EXPECT_LT(next, lines.size() - 1) << "missing before the program's sentence: " << reason;
            ++next;
        }
    }
}

} // namespace
