#pragma once
// The font the windows were designed in.
#include <QFont>

namespace morvex {

// "MS Sans Serif" 8.25 point: the platform's sans font at that size, semi-condensed where the
// platform has it, since common sans fonts run wider and the captions must fit their places.
QFont DesignFont(bool bold);

} // namespace morvex
