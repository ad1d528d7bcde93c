/*
 * Creates QApplication under a display guard, then shows the main window and runs its event loop.
 */
#include "mainwindow/Morv.h"
#include "platform/DisplayStartGuard.h"

#include <QApplication>

int main(int argc, char** argv)
{
    morvex::DisplayStartGuard displayGuard;
    QApplication app(argc, argv);
    displayGuard.release();
    QApplication::setStyle(QStringLiteral("Fusion"));
    Morv window;
    window.show();
    return QApplication::exec();
}
