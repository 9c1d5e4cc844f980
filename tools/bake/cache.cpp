/*
 * Keeps each job's result in a folder named after a checksum of its recipe and inputs, so a
 * changed input leads to a different folder. fetch_or_bake() looks there without a lock, then
 * looks again under the shelf's lock before it clears old results and bakes.
 */
#include "bake/cache.h"

#include <glib.h>

#include <chrono>
#include <memory>

#include "bake/folder_lock.h"

namespace quorbel::bake {
namespace {

constexpr std::chrono::hours keep_unused_for{24};

std::string key_of(const job& work) {
  const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA1),
                                                                   g_checksum_free);
  const auto add = [&](const std::string& bytes) {
    // The length in front keeps the pieces apart: "ab" and "c" give "2:ab1:c", while "a" and "bc"
    // give "1:a2:bc".
    const std::string framed = std::to_string(bytes.size()) + ':' + bytes;
    g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(framed.data()),
                      std::ssize(framed));
  };
  add(work.recipe);
  for (const fs::path& input : work.inputs) add(read_file(input));
  return g_checksum_get_string(sum.get());
}

// Marks a result as used, if it is there.
bool touch(const fs::path& folder) {
  std::error_code failure;
  // Taking the error code keeps a missing folder from throwing; the next line gives the answer.
  fs::last_write_time(folder, fs::file_time_type::clock::now(), failure);
  return fs::is_directory(folder);
}

void remove_unused(const fs::path& shelf) {
  const auto oldest_kept = fs::file_time_type::clock::now() - keep_unused_for;
  for (const auto& entry : fs::directory_iterator(shelf)) {
    if (entry.last_write_time() < oldest_kept) fs::remove_all(entry.path());
  }
}

// A result appears whole or not at all.
void bake_into(const fs::path& folder, const job& work, const std::string& key) {
  const fs::path draft = temporary_beside(folder);
  try {
    fs::create_directories(draft / "tmp");
    work.bake(draft);
    fs::remove_all(draft / "tmp");
    // An input edited during the bake would leave a result under the wrong key, so the key is
    // worked out again before the rename.
    if (key_of(work) != key) throw error(work.name + " changed while it was baked: bake again");
    fs::rename(draft, folder);
  } catch (...) {
    fs::remove_all(draft);
    throw;
  }
}

}  // namespace

job_result fetch_or_bake(const job& work, const fs::path& cache) {
  const std::string key = key_of(work);
  const fs::path shelf = cache / (work.name + ".baked");
  const fs::path folder = shelf / key;
  if (touch(folder)) return {folder, false};

  const folder_lock lock(shelf);
  if (touch(folder)) return {folder, false};  // another bake got there first
  remove_unused(shelf);
  bake_into(folder, work, key);
  return {folder, true};
}

}  // namespace quorbel::bake
