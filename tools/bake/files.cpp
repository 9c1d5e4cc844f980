/*
 * Reads, writes and lists files, turning a failed read or write into an error that names the file.
 * New contents go to a draft under a random name first and reach the target by a rename, the last
 * step of a write.
 */
#include "bake/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "bake/error.h"

namespace quorbel::bake {

std::string read_file(const fs::path& file) {
  std::error_code failure;
  const auto size = fs::file_size(file, failure);
  if (failure) throw error(file, "cannot be read: " + failure.message());
  std::string bytes(size, '\0');
  std::ifstream in(file, std::ios::binary);
  if (!in.read(bytes.data(), std::ssize(bytes))) throw error(file, "cannot be read");
  return bytes;
}

void write_file(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The draft lies in the target's own folder, so the rename stays within one file system and can
  // replace the old file in one step.
  const fs::path draft = temporary_beside(file);
  std::ofstream out(draft, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so the check below also catches a write that fails
  // only now.
  out.close();
  if (!out) throw error(file, "cannot be written");
  fs::rename(draft, file);
}

std::vector<fs::path> list_files(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no set order; sorting gives callers the same list on each run.
  std::ranges::sort(files);
  return files;
}

fs::path temporary_beside(const fs::path& path) {
  thread_local std::random_device random;
  return fmt::format("{}.{:08x}{:08x}.tmp", path.string(), random(), random());
}

}  // namespace quorbel::bake
