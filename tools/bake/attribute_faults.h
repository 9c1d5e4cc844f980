#pragma once

#include <string>
#include <string_view>

namespace quorbel::bake {

// Why an SVG attribute's value is malformed; empty if it is not. A renderer would draw a path as
// far as its first slip, and a mistyped colour as black, without a word.
std::string fault_in_attribute(std::string_view name, std::string_view text);

}  // namespace quorbel::bake
