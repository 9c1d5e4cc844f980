#pragma once

#include <span>
#include <string_view>

#include "bake/value.h"

namespace quorbel::bake {

// Calls one of the functions that drawings may use.
value call_function(std::string_view name, std::span<const value> arguments);

// The remainder with the sign of the divisor, so that cycles run on through zero.
double modulo(double number, double divisor);

}  // namespace quorbel::bake
