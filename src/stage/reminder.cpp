/*
 * Replaces the phone's pending reminder with one for the given stage, using an id kept in the
 * globals to tell whether anything has changed.
 */
#include "stage/reminder.h"

#include "frame/globals.h"
#include "platform/phone.h"
#include "platform/platform.h"

namespace quorbel {
namespace {

constexpr int seconds_in_a_day = 86400;

}  // namespace

void schedule_reminder(world& w, int stage) {
  phone_services* phone = devices(w).phone();
  const std::string id = "play_again" + std::to_string(stage);
  std::string& pending = globals(w).current_notification;
  if (phone == nullptr || pending == id) return;
  // Comes before the assignment below, since pending refers to the global itself and would then
  // hold the new id.
  phone->cancel_notification(pending);
  pending = id;
  phone->schedule_notification(
      {id, seconds_in_a_day, "Don't miss out!", "Play today's Quorbel level", " "});
}

}  // namespace quorbel
