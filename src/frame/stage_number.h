#pragma once

#include <string>
#include <string_view>

namespace quorbel {

class world;

// "Level42" is stage 42. A room of any other name is 0.
int stage_number_of(std::string_view room_name);
int stage_number(const world& w);

std::string stage_room_name(int number);

}  // namespace quorbel
