#include "platform/folder_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace quorbel {
namespace {

namespace fs = std::filesystem;

class open_file {
 public:
  open_file(const std::string& path, int flags)
      : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  open_file(const open_file&) = delete;
  open_file& operator=(const open_file&) = delete;
  ~open_file() {
    if (is_open()) ::close(descriptor_);
  }

  bool is_open() const { return descriptor_ >= 0; }
  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

// Both of these describe the system call that has just failed.
file_result failure(const std::string& path) {
  const int code = errno;
  const std::string reason = std::generic_category().message(code);
  return {file_status::failed, path + ": " + reason, {}, code == ENOSPC || code == EDQUOT};
}

file_result absence_or_failure(const std::string& path) {
  const bool absent = errno == ENOENT;
  file_result result = failure(path);
  if (absent) result.status = file_status::absent;
  return result;
}

file_result read_file(const std::string& path) {
  const open_file file(path, O_RDONLY);
  if (!file.is_open()) return failure(path);

  file_result result;
  std::array<char, 16384> block{};
  while (true) {
    const ssize_t count = ::read(file.descriptor(), block.data(), block.size());
    if (count == 0) return result;
    if (count < 0 && errno != EINTR) return failure(path);
    if (count > 0) result.bytes.append(block.data(), count);
  }
}

// A name is on the disk only once its folder is. Some file systems have no such step, and say so.
file_result sync_folder(const std::string& path) {
  const open_file folder(path, O_RDONLY | O_DIRECTORY);
  if (!folder.is_open()) return failure(path);
  if (::fsync(folder.descriptor()) != 0 && errno != EINVAL) return failure(path);
  return {};
}

file_result write_file(const std::string& path, std::string_view bytes) {
  const open_file file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.is_open()) return failure(path);

  while (!bytes.empty()) {
    const ssize_t count = ::write(file.descriptor(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return failure(path);
    if (count > 0) bytes.remove_prefix(count);
  }
  if (::fsync(file.descriptor()) != 0) return failure(path);
  return sync_folder(fs::path(path).parent_path());
}

file_result rename_file(const std::string& source, const std::string& target) {
  if (std::rename(source.c_str(), target.c_str()) != 0) return absence_or_failure(source);
  return sync_folder(fs::path(target).parent_path());
}

// The player may keep the file elsewhere and leave a link in its place. What the link points to
// is replaced, wholly or not at all, by way of a draft beside it, which may be on another disk.
file_result replace_through_link(const std::string& source, const std::string& link) {
  std::error_code error;
  const std::string target = fs::canonical(link, error);
  if (error) return {file_status::failed, link + ": " + error.message()};

  file_result draft = read_file(source);
  if (!draft.done()) return draft;
  const std::string beside = target + ".new";
  file_result replaced = write_file(beside, draft.bytes);
  if (replaced.done()) replaced = rename_file(beside, target);
  if (!replaced.done()) {
    static_cast<void>(::unlink(beside.c_str()));  // one that stays behind does no harm
    return replaced;
  }
  if (::unlink(source.c_str()) != 0) return failure(source);
  return sync_folder(fs::path(source).parent_path());
}

}  // namespace

file_result folder_storage::read(std::string_view name) {
  // Looking first tells a link whose target is out of reach from a file that never was.
  if (file_result found = find(name); !found.done()) return found;
  return read_file(path_of(name));
}

file_result folder_storage::write(std::string_view name, std::string_view bytes) {
  std::error_code shows_when_the_file_is_opened;
  fs::create_directories(folder_, shows_when_the_file_is_opened);
  return write_file(path_of(name), bytes);
}

file_result folder_storage::rename(std::string_view from, std::string_view to) {
  const std::string source = path_of(from);
  const std::string target = path_of(to);
  std::error_code error;
  if (fs::is_symlink(target, error)) return replace_through_link(source, target);
  return rename_file(source, target);
}

file_result folder_storage::remove(std::string_view name) {
  const std::string path = path_of(name);
  if (::unlink(path.c_str()) != 0) return absence_or_failure(path);
  return sync_folder(folder_);
}

file_result folder_storage::find(std::string_view name) {
  const std::string path = path_of(name);
  struct stat facts {};
  if (::lstat(path.c_str(), &facts) != 0) return absence_or_failure(path);
  return {};
}

std::string folder_storage::path_of(std::string_view name) const {
  return std::filesystem::path(folder_) / name;
}

}  // namespace quorbel
