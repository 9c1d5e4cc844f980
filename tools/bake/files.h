#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel::bake {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file);

// Makes the folders on the way. A reader sees the old file or the new one, never half of it.
void write_file(const fs::path& file, std::string_view bytes);

// The files in and below a folder, sorted; none if there is no such folder.
// An extension such as ".svg" keeps only those that have it.
std::vector<fs::path> list_files(const fs::path& folder, std::string_view extension = {});

// A name beside `path` that no other thread or process is using.
fs::path temporary_beside(const fs::path& path);

}  // namespace quorbel::bake
