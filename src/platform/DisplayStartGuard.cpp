#include "platform/DisplayStartGuard.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace morvex {

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's lines, the fatal one too, go out as they come, so that its reason stands above ours; the
// handler only reports, the abort would come after it returns.
void reportThenFail(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    previousHandler(type, context, message);
    if (type == QtFatalMsg) {
        std::fputs("Morvex could not open a graphical display; Qt gives the reason above.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

DisplayStartGuard::DisplayStartGuard()
{
    previousHandler = qInstallMessageHandler(reportThenFail);
}

DisplayStartGuard::~DisplayStartGuard()
{
    release();
}

void DisplayStartGuard::release()
{
    if (!armed_)
        return;
    armed_ = false;
    qInstallMessageHandler(previousHandler);
}

} // namespace morvex
