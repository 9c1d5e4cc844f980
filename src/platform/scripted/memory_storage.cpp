/*
 * Keeps files in a map and imitates a disk that fails. Writes, renames and removals first ask
 * next_change whether they may go ahead, while reads and searches do not use up the countdown to a
 * crash. A name marked unreadable fails to be read even though find still reports its contents as
 * present.
 */
#include "platform/scripted/memory_storage.h"

#include <utility>

namespace quorbel {
namespace {

file_result failure(std::string_view name, std::string_view reason) {
  return {file_status::failed, std::string(name).append(": ").append(reason), {}};
}

}  // namespace

file_result memory_storage::read(std::string_view name) {
  if (unreadable.contains(name)) return failure(name, "unreadable");
  file_result result = find(name);
  if (result.done()) result.bytes = contents.find(name)->second;
  return result;
}

file_result memory_storage::write(std::string_view name, std::string_view bytes) {
  const fate coming = next_change();
  if (coming == fate::refused) return failure(name, "cannot be written");

  const bool cut_short = full || coming == fate::interrupted;
  // When cut short, the first half replaces the old contents: of 10 bytes, 5 are kept. The write
  // still reports failure.
  contents[std::string(name)] = cut_short ? bytes.substr(0, bytes.size() / 2) : bytes;
  unreadable.erase(std::string(name));
  file_result result = cut_short ? failure(name, "cut short") : file_result{};
  result.out_of_space = full;
  return result;
}

file_result memory_storage::rename(std::string_view from, std::string_view to) {
  if (next_change() != fate::allowed) return failure(from, "cannot be renamed");
  if (!contents.contains(from)) return find(from);

  const std::string source(from);
  const std::string target(to);
  // The bytes leave the map before the target is written, so renaming a file to its own name keeps
  // them.
  std::string bytes = std::move(contents.extract(source).mapped());
  contents[target] = std::move(bytes);
  const bool was_unreadable = unreadable.erase(source) > 0;
  unreadable.erase(target);
  // Being unreadable belongs to the file and moves with it; a mark on the file that was replaced
  // is dropped.
  if (was_unreadable) unreadable.insert(target);
  return {};
}

file_result memory_storage::remove(std::string_view name) {
  if (next_change() != fate::allowed) return failure(name, "cannot be removed");
  file_result result = find(name);
  contents.erase(std::string(name));
  unreadable.erase(std::string(name));
  return result;
}

file_result memory_storage::find(std::string_view name) {
  if (contents.contains(name)) return {};
  return {file_status::absent, std::string(name).append(": no such file"), {}};
}

memory_storage::fate memory_storage::next_change() {
  if (read_only) return fate::refused;
  if (!changes_until_crash) return fate::allowed;
  // Counts on below zero. Starting from 2, two changes are allowed, the third is interrupted at 0,
  // and the rest are refused.
  const int left = (*changes_until_crash)--;
  if (left > 0) return fate::allowed;
  return left == 0 ? fate::interrupted : fate::refused;
}

}  // namespace quorbel
