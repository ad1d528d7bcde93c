// Entry point of the window tests: they run with no display.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen plugin reports every window feature it lacks; that noise hides real warnings.
void filterQtNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, message);
}

void prepareHeadlessEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        std::string dir = "/tmp/morvex-runtime-" + std::to_string(getuid());
        QDir().mkpath(QString::fromStdString(dir));
        QFile::setPermissions(QString::fromStdString(dir),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication: even listing the tests creates it.
    prepareHeadlessEnvironment();
    defaultHandler = qInstallMessageHandler(filterQtNoise);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Every window a test opens saves a screenshot here, whichever test runs first or alone.
    QDir().mkpath(QStringLiteral(MORVEX_SHOTS_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
