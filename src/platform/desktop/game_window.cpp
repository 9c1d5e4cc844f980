#include "platform/desktop/game_window.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/desktop/frame_pacer.h"

namespace quorbel {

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
  display_.show(frame_, w.room().name != room_shown_);
  room_shown_ = w.room().name;
}

}  // namespace quorbel
