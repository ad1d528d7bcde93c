#pragma once
#include <stdexcept>
#include <string>

namespace morvex {

// An arithmetic fault inside a computation (a division by zero, an overflow, a value that is
// no longer finite). The tuning request traps it and reports "Unexpected error".
class ArithmeticFault : public std::runtime_error {
public:
    explicit ArithmeticFault(const std::string& what) : std::runtime_error(what) {}
};

} // namespace morvex
