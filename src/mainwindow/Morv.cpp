#include "mainwindow/Morv.h"

Morv::Morv(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Morv"));
    setWindowTitle(QStringLiteral("Morvex"));
}
