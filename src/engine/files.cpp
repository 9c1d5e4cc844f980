/*
 * Reads and lists content files. Failure shows in three ways: reading throws content_error, the
 * existence test gives false, and listing a missing folder gives an empty list.
 */
#include "engine/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/content_error.h"

namespace quorbel {

namespace fs = std::filesystem;

std::string read_content_file(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  // A failed size query returns a huge value, so 0 is used in its place.
  std::string text(error ? 0 : size, '\0');
  std::ifstream file(path, std::ios::binary);
  // A read that falls short also fails the stream, so a partial text is never returned. An empty
  // file is fine and gives an empty string.
  if (error || !file.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    throw content_error("cannot read " + path);
  }
  return text;
}

bool content_file_exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::vector<std::string> content_files(const std::string& folder, std::string_view suffix) {
  std::vector<std::string> paths;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    std::string path = entry.path().string();
    if (path.ends_with(suffix)) paths.push_back(std::move(path));
  }
  // Directory order is unspecified; sorting makes it the same on every machine.
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::string file_stem(const std::string& path) { return fs::path(path).stem().string(); }

}  // namespace quorbel
