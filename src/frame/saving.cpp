/*
 * Carries the requests to save and load to the platform's save service and applies the answers.
 * save_game and load_game only raise flags, start_requests turns these into running operations,
 * and hear matches an answer to one by its id. A load that succeeds replaces the saved globals and
 * sets file_read_, without which no save starts.
 */
#include "frame/saving.h"

#include <fmt/format.h>

#include "frame/accounts.h"
#include "frame/global_controller.h"
#include "frame/save_file.h"
#include "frame/sounds.h"
#include "platform/platform.h"

namespace quorbel {
namespace {

constexpr save_group loading_group{.name = "asyncsavegroup", .title = "Quorbel"};
// Name and title are shared with the loading group, so that both mean the same slot.
constexpr save_group saving_group{.name = loading_group.name,
                                  .title = loading_group.title,
                                  .subtitle = "Save game file",
                                  .slot_size = 1};

save_slot slot_in(const save_group& group) { return {group, "quorbel_save.sav", is_whole_save}; }

void log_answer(debug_log& log, const save_answer& ended) {
  log.write(fmt::format(R"({{"id":{},"status":{},"error":{}}})", ended.id, ended.failed() ? -1 : 0,
                        static_cast<int>(ended.error)));
  for (const std::string& remark : ended.remarks) log.write(remark);
  if (ended.error == save_error::cancelled) log.write("user cancelled operation");
  if (ended.error == save_error::corrupt) log.write("slot contained corrupt data");
  if (ended.error == save_error::out_of_space) log.write("out of space on device");
}

}  // namespace

void save_game(world& w) { the_global_controller(w).saves.try_to_save = true; }
void load_game(world& w) { the_global_controller(w).saves.try_to_load = true; }

void save_queue::start_requests(world& w) {
  // What is in memory is the last user's, and must not reach the new one's file.
  if (try_to_load && accounts(w).active_user != reader_) file_read_ = false;

  // Saving comes first, so if both are asked for, the bytes are taken from memory before the load
  // replaces it. With the file unread, try_to_save stays set and is served after the load.
  if (try_to_save && file_read_) start_save(w);
  if (try_to_load || !file_read_) start_load(w);
}

void save_queue::start_save(world& w) {
  platform& device = devices(w);
  try_to_save = false;
  if (xbox_services* xbox = device.xbox()) xbox->set_save_data_user(accounts(w).active_user);
  device.log().write("saving...");
  // The text is made here, so later changes to the globals are not in this save and need a new
  // request.
  saveid_ = device.saves.start_save(device.files(), slot_in(saving_group), write_save(globals(w)));
  if (switch_services* console = device.nintendo_switch()) console->commit_save_data();
}

void save_queue::start_load(world& w) {
  platform& device = devices(w);
  try_to_load = false;
  // Remembered so that a later load for a different user is noticed in start_requests.
  reader_ = accounts(w).active_user;
  device.log().write("loading...");
  loadid_ = device.saves.start_load(device.files(), slot_in(loading_group));
}

void save_queue::hear(world& w, const save_answer& ended) {
  debug_log& log = devices(w).log();
  log_answer(log, ended);
  // An id that is not set equals no number, so an answer to neither operation is only logged.
  if (ended.id == saveid_) {
    saveid_.reset();
    log.write(ended.failed() ? "save failed." : "save complete.");
  } else if (ended.id == loadid_) {
    loadid_.reset();
    log.write(ended.failed() ? "load failed." : "load complete.");
    end_load(w, ended);
  }
}

void save_queue::end_load(world& w, const save_answer& ended) {
  file_read_ = !ended.failed();
  if (file_read_) {
    saved_globals& saved = globals(w);
    // A load that succeeds without bytes starts from defaults. Otherwise the present progress
    // stands in for lists that the file lacks.
    saved = ended.bytes.empty() ? saved_globals() : read_save(ended.bytes, *saved.progress);
    apply_sound_settings(w);
  } else if (try_to_save) {
    // Were the request kept, each step would start another load, and the loop in finish would not
    // end.
    try_to_save = false;
    devices(w).log().write("save failed: the saved game has not been read.");
  }
}

void save_queue::finish(world& w) {
  wait_for_answers(w);
  // A save may need a load first. If that fails, it ends the request.
  while (try_to_save) {
    // With the file unread, the first round loads it and the next one saves.
    start_requests(w);
    wait_for_answers(w);
  }
}

void save_queue::wait_for_answers(world& w) {
  save_service& service = devices(w).saves;
  service.finish();
  for (const save_answer& ended : service.take_answers()) hear(w, ended);
  // An answer that came while the controller slept will never be heard now.
  saveid_.reset();
  loadid_.reset();
}

}  // namespace quorbel
