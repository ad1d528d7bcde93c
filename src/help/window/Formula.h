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
class QSizeF;

namespace morvex {

struct FormulaNode;

class Formula {
public:
    explicit Formula(const QString& markup);
    ~Formula();
    Formula(Formula&&) noexcept;
    Formula& operator=(Formula&&) noexcept;

    // The largest scale, at most 1, at which the formula fits a box of this size.
    double fitScale(const QSizeF& box) const;
    // Where the formula is drawn at the given scale: centred in the rectangle.
    QRectF drawnRect(const QRectF& rect, double scale) const;
    // Draws the formula at the given scale centred in the rectangle, on a patch of imageBack
    // just large enough for it (none when transparent).
    void paint(QPainter& painter, const QRectF& rect, const QColor& imageBack, double scale) const;

private:
    std::unique_ptr<FormulaNode> root_;
};

} // namespace morvex
