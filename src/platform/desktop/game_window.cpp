#include "platform/desktop/game_window.h"

#include <chrono>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "platform/desktop/frame_pacer.h"

namespace quorbel {
namespace {

// Loaded while the room opens, these cannot hold up a frame in the middle of a run. The world is a
// copy, so that its sleepers can be woken and counted.
std::vector<int> pages_of_objects(world w) {
  w.activate_all();
  std::set<int> pages;
  for (const instance& each : w.all<instance>()) {
    if (!each.visible || !each.sprite) continue;
    for (const cutout& frame : info_of(each.sprite).frames) pages.insert(frame.page);
  }
  return {pages.begin(), pages.end()};
}

}  // namespace

game_window::game_window(const std::string& content_folder)
    : content_folder_(content_folder), display_(content_folder) {}

void game_window::run(world& w, const frame_runner& run_frame) {
  // The first frame goes out before the slow devices are opened.
  speakers_.send(w.audio.commands());
  step(w, run_frame);
  show(w);
  speakers_.start(content_folder_);
  pads_.start();

  frame_pacer pacer(std::chrono::steady_clock::now());
  while (!w.quit_requested()) {
    std::this_thread::sleep_until(pacer.next_step_at());
    handle_events(w);
    int due = pacer.take_steps(std::chrono::steady_clock::now());
    while (due-- > 0 && !w.quit_requested()) step(w, run_frame);
    if (!minimised()) show(w);
  }
}

void game_window::handle_events(world& w) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) w.request_quit();
    if (toggles_full_screen(event) && event.key.repeat == 0) display_.toggle_full_screen();
    keyboard_.handle(event);
    fingers_.handle(event, display_.placement());
    pads_.handle(event);
  }
  for (answer& news : pad_news_.take_all()) w.post(std::move(news));
}

input_state game_window::next_input() {
  input_state held;
  keyboard_.fill(held);
  fingers_.fill(held);
  pads_.fill(held);
  return held;
}

void game_window::step(world& w, const frame_runner& run_frame) {
  run_frame(next_input());
  speakers_.send(w.audio.commands());
}

void game_window::show(const world& w) {
  frame_.commands.clear();
  w.draw(frame_);
  const bool new_scene = w.room().name != room_shown_;
  display_.show(frame_, new_scene);
  if (new_scene) display_.expect_pages(pages_of_objects(w));
  room_shown_ = w.room().name;
}

}  // namespace quorbel
