#pragma once
#include "platform/Platform.h"

#include <QMainWindow>

// The main window: settings menus, model and result boxes, and the buttons of a tuning request.
class Morv : public QMainWindow {
    Q_OBJECT
public:
    explicit Morv(morvex::Platform platform = morvex::QtPlatform(), QWidget* parent = nullptr);

    // Message boxes, beep, yield and program end of this window and the windows it opens.
    morvex::Platform& platform() { return platform_; }

private:
    morvex::Platform platform_;
};
