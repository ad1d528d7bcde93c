#pragma once
// A help window: its page's labels, lines and formulas at their places, and "Close", which
// Escape also clicks. The window holds no data and changes nothing elsewhere.
#include "help/window/Formula.h"
#include "help/window/HelpContent.h"
#include "platform/Platform.h"

#include <QRectF>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace morvex {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Loads the window: builds the page and places it at the top left of the screen. unload is
    // what "Close" runs; it must hide the window and delete it later.
    HelpWindow(const HelpPage& page, Platform& platform, std::function<void()> unload, QWidget* parent = nullptr);

    QPushButton* cmdClose = nullptr;

    void Form_Load();
    void cmdClose_Click();

    Platform& platform() { return platform_; }

    // A transparent label in the page's font and style, on the given parent.
    static QLabel* AddLabel(QWidget* parent, const HelpItem& item);

    // A formula picture: its item, its box in pixels and the scale it is drawn at.
    struct PlacedFormula {
        HelpItem item;
        QRectF box;
        Formula formula;
        double scale = 1.0;
    };
    const std::vector<PlacedFormula>& formulas() const { return formulas_; }
    const std::vector<HelpItem>& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitLabelFonts();
    void scaleFormulaTables();
    void placeGreekLetters();

    const HelpPage& page_;
    Platform& platform_;
    std::function<void()> unload_;
    std::vector<HelpItem> lines_;
    // A label whose text leaves gaps, and the Greek letters that fill them, in order.
    struct GappedText {
        QLabel* text;
        std::vector<QLabel*> letters;
    };
    std::vector<GappedText> gapped_;
    std::vector<PlacedFormula> formulas_;
};

} // namespace morvex
