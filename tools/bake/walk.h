#pragma once

#include <functional>

#include "bake/element.h"

namespace quorbel::bake {

using visitor = std::function<void(const element&)>;

// Carries out `each`, `let` and `if`, and hands whatever else is met to `visit`, with `names`
// holding the names in force there. A `let` leaves its names behind for what follows.
void walk(const element& item, scope& names, const visitor& visit);

// The same for all that an element holds. Names given inside it end with it.
void walk_children(const element& parent, scope& names, const visitor& visit);

// Forgets all but the first `count` names.
void keep_names(scope& names, std::size_t count);

}  // namespace quorbel::bake
