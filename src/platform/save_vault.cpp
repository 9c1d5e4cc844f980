/*
 * Loads the newest whole copy of a saved game and replaces copies without ever writing into one
 * directly. Each load or save makes an operation, which does the file work and gathers remarks and
 * errors in the answer that is returned. Between calls the vault remembers the bytes it last
 * loaded or saved, and a save compares them with the file on disk to decide whether that file may
 * be replaced or must be moved aside.
 */
#include "platform/save_vault.h"

#include <array>
#include <utility>

namespace quorbel {
namespace {

constexpr std::string_view twin = ".copy";
constexpr std::string_view previous = ".previous";
constexpr std::array<std::string_view, 3> newest_first = {"", twin, previous};

// The steps of one save or load, which note in its answer what went wrong.
class operation {
 public:
  operation(storage& files, const save_slot& slot) : files_(&files), file_(slot.file) {
    files.begin_group(slot.group);
  }

  std::string name(std::string_view suffix) const { return std::string(file_).append(suffix); }

  file_result read(std::string_view suffix) {
    file_result found = files_->read(name(suffix));
    if (found.failed()) answer.remarks.push_back(found.error);
    return found;
  }

  // Wholly or not at all.
  bool replace(std::string_view suffix, std::string_view bytes) {
    const std::string draft = name(".new");
    // The bytes go to a draft first, and the rename happens only if that write succeeded. A write
    // that stops half way therefore spoils the draft and leaves the old file whole.
    if (check(files_->write(draft, bytes)) && check(files_->rename(draft, name(suffix))))
      return true;
    static_cast<void>(files_->remove(draft));  // one that stays behind does no harm
    return false;
  }

  bool set_aside(std::string_view suffix) {
    // Tries numbers from 1 until a name is free: if .aside1 exists, the file becomes .aside2. A
    // search that fails, rather than finding nothing, ends the attempt, since a rename might then
    // land on an earlier file.
    for (int number = 1;; ++number) {
      const std::string place = name(suffix) + ".aside" + std::to_string(number);
      const file_result taken = files_->find(place);
      if (taken.done()) continue;
      if (!taken.absent()) return check(taken);
      if (!check(files_->rename(name(suffix), place))) return false;
      answer.remarks.push_back(name(suffix) + " was set aside as " + place);
      return true;
    }
  }

  save_answer failure(save_error why) {
    // A full disk noticed at any checked step takes the place of the caller's more general reason.
    answer.error = out_of_space_ ? save_error::out_of_space : why;
    return answer;
  }

  save_answer answer;

 private:
  bool check(const file_result& result) {
    if (!result.done()) answer.remarks.push_back(result.error);
    out_of_space_ = out_of_space_ || result.out_of_space;
    return result.done();
  }

  storage* files_;
  std::string_view file_;
  bool out_of_space_ = false;
};

}  // namespace

save_answer save_vault::load(storage& files, const save_slot& slot) {
  operation job(files, slot);
  bool unreadable = false;
  bool stuck = false;
  for (const std::string_view suffix : newest_first) {
    file_result found = job.read(suffix);
    if (found.done() && slot.is_whole(found.bytes)) {
      job.answer.bytes = known_ = std::move(found.bytes);
      return job.answer;
    }
    // One that could not be read may be whole: it stays where it is, as it is.
    if (found.failed()) {
      job.answer.remarks.push_back(job.name(suffix) + " is left alone until it can be read");
      unreadable = true;
    } else if (found.done()) {
      job.answer.remarks.push_back(job.name(suffix) + " is damaged");
      if (!job.set_aside(suffix)) stuck = true;
    }
  }
  // Nothing whole was found, so no file counts as known, and the next save moves aside whatever it
  // finds under the main name. If all three are simply absent, the answer has no error and no
  // bytes.
  known_.clear();
  if (unreadable) return job.failure(save_error::other);
  return stuck ? job.failure(save_error::corrupt) : job.answer;
}

save_answer save_vault::save(storage& files, const save_slot& slot, std::string_view bytes) {
  operation job(files, slot);
  std::array<file_result, newest_first.size()> found;
  for (std::size_t i = 0; i < found.size(); ++i) {
    found[i] = job.read(newest_first[i]);
    // Nothing is written while any of them might hold a game that was never read.
    if (found[i].failed()) {
      job.answer.remarks.push_back("nothing is saved while " + job.name(newest_first[i]) +
                                   " cannot be read");
      return job.failure(save_error::other);
    }
  }
  const file_result& present = found[0];
  // The main file may be replaced only if it still holds exactly what was last loaded or saved.
  // Before any load known_ is empty, so a file that is already there gets set aside.
  const bool ours = present.done() && !known_.empty() && present.bytes == known_;
  if (!ours && present.done() && !job.set_aside("")) return job.failure(save_error::other);

  if (!ours || bytes != known_) {
    // The older game is stored first, so a crash between the two steps still leaves it under the
    // main name. With "A" known and on disk, saving "B" puts "A" in .previous, then "B" in the
    // main file and the twin. Saving "B" again writes nothing.
    const bool old_one_kept = known_.empty() || job.replace(previous, known_);
    if (!old_one_kept || !job.replace("", bytes)) return job.failure(save_error::other);
    known_ = bytes;
  }
  // The game is saved by now, whatever becomes of the twin.
  if (found[1].bytes != bytes) job.replace(twin, bytes);
  return job.answer;
}

}  // namespace quorbel
