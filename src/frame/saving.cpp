#include "frame/saving.h"

namespace quorbel {

void save_game(world& /*w*/) {}
void load_game(world& /*w*/) {}

}  // namespace quorbel
