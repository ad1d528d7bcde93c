#include "platform/DisplayStartGuard.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace morvex {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs("Morvex needs a graphical display and could not open one; "
                   "start it from a desktop session.\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held.push_back({type, QString::fromUtf8(context.category ? context.category : ""), message});
}

} // namespace

DisplayStartGuard::DisplayStartGuard()
{
    previousHandler = qInstallMessageHandler(holdOrFail);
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
    for (const HeldMessage& message : held) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

} // namespace morvex
