#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/value.h"

namespace quorbel::bake {

// The value of a bare expression, such as "f < 3".
value evaluate(std::string_view expression, const scope& names);

// Text with each {expression} replaced. Text that is one {expression} keeps its exact value.
value interpolate(std::string_view text, const scope& names);

// The items of a list such as "a 'b c' '' 0..7".
std::vector<value> split_list(std::string_view list);

}  // namespace quorbel::bake
