#include "mainwindow/Morv.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    Morv window;
    window.show();
    return QApplication::exec();
}
