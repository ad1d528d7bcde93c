#pragma once
// Checked at compile time: a table indexed by an enum holds one row per value, in the enum's order.
#include <array>
#include <cstddef>

namespace morvex {

template <typename Row, std::size_t N, typename Key>
constexpr bool InEnumOrder(const std::array<Row, N>& rows, Key Row::*key)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].*key) != i)
            return false;
    }
    return true;
}

} // namespace morvex
