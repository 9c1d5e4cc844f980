#pragma once

#include "rig/arguments.h"

// Each command is in the file of its name, and gives the program's exit status.

namespace quorbel::rig {

int play(arguments& words);
int map(arguments& words);
int sheet(arguments& words);
int solve(arguments& words);
int verify(arguments& words);
int soak(arguments& words);
int bench(arguments& words);

}  // namespace quorbel::rig
