#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace quorbel::bake {

// What `body` holds as SVG text, with a copy one period away on each side; a period of 0 leaves
// that axis alone. Shapes are repeated one by one, so that what comes back over an edge keeps its
// place in the order of painting.
std::string wrapped_svg(pugi::xml_node body, int period_x, int period_y, std::string_view styles);

}  // namespace quorbel::bake
