#pragma once
// Real message boxes, each answered with Return as soon as it is up, and the window each opened over.
#include "platform/QtDialogService.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace morvex::testing {

class AnsweredDialogs : public QtDialogService {
public:
    MessageAnswer show(const Message& message) override
    {
        QTimer::singleShot(0, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                openedOver.push_back(box->parentWidget());
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        return QtDialogService::show(message);
    }
    std::vector<QWidget*> openedOver;
};

} // namespace morvex::testing
