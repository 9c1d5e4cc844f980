/*
 * Collects links and texts by name, then makes a folder match them in `publish`, which holds the
 * folder's lock until it returns. The manifest left by the last bake tells `remove_stale` what may
 * be deleted, so it has to be read before the new one replaces it.
 */
#include "bake/output.h"

#include <sstream>

#include "bake/error.h"
#include "bake/folder_lock.h"

namespace quorbel::bake {
namespace {

// Lists what the last bake put in the folder.
constexpr const char* manifest_name = ".baked";

void write_if_changed(const fs::path& file, const std::string& bytes) {
  if (!fs::exists(file) || read_file(file) != bytes) write_file(file, bytes);
}

void link_if_changed(const fs::path& file, const fs::path& original) {
  std::error_code failure;
  if (fs::equivalent(file, original, failure)) return;
  fs::create_directories(file.parent_path());
  // A hard link cannot be made over an existing file, so it is made beside it and renamed into
  // place.
  const fs::path draft = temporary_beside(file);
  fs::create_hard_link(original, draft, failure);
  if (failure) {
    write_if_changed(file, read_file(original));  // the cache is on another disk
  } else {
    fs::rename(draft, file);
  }
}

}  // namespace

void output::link(const fs::path& name, const fs::path& file) {
  if (!links_.emplace(name, file).second) throw error(name, "is baked from two sources");
}

void output::write(const fs::path& name, std::string bytes) { texts_[name] = std::move(bytes); }

void output::publish(const fs::path& folder) const {
  const folder_lock lock(folder);
  remove_stale(folder);

  std::string manifest;
  for (const auto& [name, file] : links_) manifest += name.string() + '\n';
  for (const auto& [name, bytes] : texts_) manifest += name.string() + '\n';
  // Written before the files, so that if one of them fails, the next bake still knows what this
  // one may have left.
  write_if_changed(folder / manifest_name, manifest);

  for (const auto& [name, file] : links_) link_if_changed(folder / name, file);
  for (const auto& [name, bytes] : texts_) write_if_changed(folder / name, bytes);
}

void output::remove_stale(const fs::path& folder) const {
  if (!fs::exists(folder / manifest_name)) return;
  std::istringstream manifest(read_file(folder / manifest_name));
  for (std::string name; std::getline(manifest, name);) {
    if (!links_.contains(name) && !texts_.contains(name)) fs::remove(folder / name);
  }
}

}  // namespace quorbel::bake
