#pragma once
// A typeset formula from a small markup: Latin letters in serif italic, digits, operators and
// Greek letters upright. \f{num}{den} is a fraction, x^{...} and x_{...} scripts, \i{lo}{hi} an
// integral sign with its bounds, \p{...}, \b{...} and \a{...} parentheses, square brackets and
// absolute-value bars that grow with their content, \r{...} upright text, {...} a group.
#include <QString>

#include <memory>

class QColor;
class QPainter;
class QRectF;

namespace morvex {

struct FormulaNode;

class Formula {
public:
    explicit Formula(const QString& markup);
    ~Formula();
    Formula(Formula&&) noexcept;
    Formula& operator=(Formula&&) noexcept;

    // Draws the formula centred in the rectangle, shrunk (never enlarged) until it fits, on a
    // patch of imageBack just large enough for it (none when transparent).
    void paint(QPainter& painter, const QRectF& rect, const QColor& imageBack) const;

private:
    std::unique_ptr<FormulaNode> root_;
};

} // namespace morvex
