#pragma once

#include <string>
#include <string_view>

#include "frame/globals.h"

// The save file is the text of an ini document and a closing NUL. Its lists are JSON arrays.

namespace quorbel {

std::string write_save(const saved_globals& saved);

// False for a file that is empty, cut short or overwritten with something else. One that has lost
// its closing NUL to an editor is whole if its last list is complete.
bool is_whole_save(std::string_view bytes);

// A value that is missing, not UTF-8, of the wrong kind or out of range takes its default, and a
// short list is filled up with defaults. A list that is missing altogether is taken from `present`.
saved_globals read_save(std::string_view bytes, const progress_lists& present);

}  // namespace quorbel
