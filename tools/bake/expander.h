#pragma once

#include <string>
#include <string_view>

#include "bake/drawing.h"

namespace quorbel::bake {

// Appends what `parent` holds to `out` as plain SVG: parts put, lists repeated, expressions
// worked out.
void expand_children(const drawing& art, const element& parent, scope names, pugi::xml_node out);

// A whole SVG document round some plain SVG, with the styles and the definitions that it uses.
std::string svg_document(const drawing& art, const scope& names, const std::string& styles,
                         const std::string& body);

// What a node holds, as text.
std::string inner_xml(pugi::xml_node parent);

}  // namespace quorbel::bake
