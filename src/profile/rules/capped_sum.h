// Adds to a stored balance or counter, stopping at the ends of its range: a full wallet must not turn into a debt.
#pragma once

#include <limits>
#include <type_traits>

template <class Number>
void AddCapped(Number& total, std::type_identity_t<Number> amount) {
    if (!__builtin_add_overflow(total, amount, &total)) return;
    total = amount > 0 ? std::numeric_limits<Number>::max() : std::numeric_limits<Number>::min();
}
