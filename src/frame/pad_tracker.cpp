/*
 * Follows the Switch's controllers as objects, counts the halves of a Joy-Con pair, and points
 * playing_index at a pad that is in use. Reports come in through track_pad and untrack_pad. A
 * departure only marks the record as lost, and the record removes itself in its next step.
 * AddGamePad and RemoveGamePad work on the caller's list alone and touch no records.
 */
#include "frame/pad_tracker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "frame/globals.h"
#include "platform/platform.h"

namespace quorbel {
namespace {

constexpr double stick_threshold = 0.4;

// The whole text must match, so "Joy-Con (L)" is not taken for a pair. Any other text, even an
// empty one, counts as handheld.
controller_style style_of(std::string_view description) {
  if (description == "Pro Controller") return controller_style::pro;
  if (description == "Joy-Con") return controller_style::joy_con_pair;
  if (description == "Joy-Con (L)") return controller_style::left_joy_con;
  if (description == "Joy-Con (R)") return controller_style::right_joy_con;
  return controller_style::handheld;
}

pad_tracker* record_of(world& w, int pad) {
  for (pad_tracker& record : w.all<pad_tracker>()) {
    // A lost record stays until its next step. Skipping it lets a pad that returns before then get
    // a fresh one.
    if (record.mPadId == pad && !record.lost) return &record;
  }
  return nullptr;
}

// A pair is reported again whenever one half comes or goes. Tells whether this is such a report.
bool recount_pair(pad_tracker& record, const switch_services& console) {
  const controller_style reported = style_of(console.pad_description(record.mPadId));
  if (record.mType != controller_style::joy_con_pair || reported != record.mType) return false;
  record.mJoyCons = console.joy_cons_connected(record.mPadId);
  return true;
}

}  // namespace

bool pad_in_use(const input_edges& input, int pad) {
  return input.any_button_held(pad) || std::abs(input.stick(pad).x) > stick_threshold;
}

void pad_tracker::step(world& w) {
  // If several pads are in use in the same step, the last record to step wins.
  if (pad_in_use(w.input, mPadId)) globals(w).playing_index = mPadId;
  if (lost) w.remove(*this);
}

void track_pad(world& w, int pad) {
  const switch_services& console = *devices(w).nintendo_switch();
  const std::string description = console.pad_description(pad);
  devices(w).log().write(fmt::format("New Gamepad [{}] - {}", pad, description));

  pad_tracker* known = record_of(w, pad);
  if (known != nullptr && recount_pair(*known, console)) return;
  auto& record = w.create<pad_tracker>({}, 0);
  record.mPadId = pad;
  record.mType = style_of(description);
  // Fills in the halves of a new pair, and does nothing for the other styles.
  recount_pair(record, console);
}

void untrack_pad(world& w, int pad) {
  const switch_services& console = *devices(w).nintendo_switch();
  pad_tracker* record = record_of(w, pad);
  if (record == nullptr) return;
  // A pair lives on while either half is connected. With both gone it is lost like any other pad.
  if (recount_pair(*record, console) && (record->mJoyCons.left || record->mJoyCons.right)) return;

  devices(w).log().write(
      fmt::format("Destroying controller: {} in slot {}", console.pad_description(pad), pad));
  record->lost = true;
}

void AddGamePad(world& w, std::vector<int>& active_pads, int pad) {
  if (std::ranges::count(active_pads, pad) > 0) return;
  active_pads.push_back(pad);
  devices(w).log().write(fmt::format("Controller added: {}", pad));
}

void RemoveGamePad(world& w, std::vector<int>& active_pads, int pad) {
  if (std::erase(active_pads, pad) == 0) return;
  devices(w).log().write(fmt::format("Controller removed: {}", pad));
}

QUORBEL_OBJECT(pad_tracker);

}  // namespace quorbel
