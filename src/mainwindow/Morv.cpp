#include "mainwindow/Morv.h"

Morv::Morv(morvex::Platform platform, QWidget* parent) : QMainWindow(parent), platform_(std::move(platform))
{
    setObjectName(QStringLiteral("Morv"));
    setWindowTitle(QStringLiteral("Morvex"));
}
