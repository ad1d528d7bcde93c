#pragma once
#include <QMainWindow>

// The main window: settings menus, model and result boxes, and the buttons of a tuning request.
class Morv : public QMainWindow {
    Q_OBJECT
public:
    explicit Morv(QWidget* parent = nullptr);
};
