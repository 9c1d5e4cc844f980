#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorbel {

// A file of the content, whole. Throws content_error when it cannot be read.
std::string read_content_file(const std::string& path);

bool content_file_exists(const std::string& path);

// The paths of the files below `folder` that end in `suffix`, sorted. None if it does not exist.
std::vector<std::string> content_files(const std::string& folder, std::string_view suffix);

// "rooms/Title.room" gives "Title".
std::string file_stem(const std::string& path);

}  // namespace quorbel
