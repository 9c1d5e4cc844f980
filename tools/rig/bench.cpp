// rig bench: what the stages cost, each played along its route.
//
//   frame_us              a frame without drawing, over all the stages
//   worst_stage_frame_us  the same in the heaviest stage
//   copy_us               a copy of the world half way through a stage, over all the stages
//   copy_into_us          the same copy made into a world kept from a copy a second earlier, as the
//                         solver makes its copies
//   room_load_ms          the slowest stage to read, enter and first draw, coming from the title

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "engine/content_error.h"
#include "frame/globals.h"
#include "platform/desktop/offscreen.h"
#include "platform/scripted/scripted_platform.h"
#include "rig/commands.h"
#include "rig/content.h"
#include "stages/game.h"

namespace quorbel::rig {
namespace {

constexpr int frames_without_route = 600;
constexpr int rounds = 3;
constexpr int copies = 100;

struct stage_cost {
  int frames = 0;
  double playing_us = 0;
  double copy_us = 0;
  double copy_into_us = 0;
  double opening_us = 0;
};

// By the processor's time, which other programs on the machine disturb least.
template <class Work>
double microseconds_for(Work work) {
  const std::clock_t start = std::clock();
  work();
  return static_cast<double>(std::clock() - start) * 1e6 / CLOCKS_PER_SEC;
}

void play_frames(world& w, platform& stand_in, const input_script& route, int frames) {
  input_playback inputs(route);
  for (int frame = 0; frame < frames; ++frame) stand_in.run_frame(w, inputs.next());
}

void draw_first_frame(world w, platform& stand_in, offscreen& screen) {
  stand_in.run_frame(w);
  draw_list frame;
  w.draw(frame);
  screen.pictures().drop_pages_unused_by(frame);
  screen.render(frame);
}

stage_cost measure(const std::string& stage, const content& baked, offscreen& screen) {
  scripted_platform stand_in;
  stand_in.log().recording = stand_in.motors().recording = false;

  stage_cost cost;
  world start = start_game_in("Title", baked.rooms(), stand_in);
  draw_first_frame(start, stand_in, screen);
  cost.opening_us = microseconds_for([&] {
    start.enter_room(stage);
    draw_first_frame(start, stand_in, screen);
  });

  const input_script route = route_of(start.room()).value_or(input_script{});
  cost.frames = route.frames() > 0 ? route.frames() : frames_without_route;
  cost.playing_us = std::numeric_limits<double>::max();
  for (int round = 0; round < rounds; ++round) {
    world w = start;
    const double took = microseconds_for([&] { play_frames(w, stand_in, route, cost.frames); });
    cost.playing_us = std::min(cost.playing_us, took);
  }

  world half_way = start;
  play_frames(half_way, stand_in, route, cost.frames / 2);
  const auto copy_many = [&] {
    for (int copy = 0; copy < copies; ++copy) static_cast<void>(world(half_way));
  };
  cost.copy_us = microseconds_for(copy_many) / copies;

  world kept = half_way;
  play_frames(half_way, stand_in, route, frames_per_second);
  const auto copy_many_into = [&] {
    for (int copy = 0; copy < copies; ++copy) kept = half_way;
  };
  cost.copy_into_us = microseconds_for(copy_many_into) / copies;
  return cost;
}

}  // namespace

int bench(arguments& words) {
  words.expect_end();
  const content baked;
  const std::vector<std::string> stages = baked.stage_names();
  if (stages.empty()) throw content_error("there is no stage to measure");

  const game_globals desktop;
  offscreen screen(desktop.screen_width, desktop.screen_height, baked.folder);
  stage_cost total;
  double worst_frame_us = 0;
  double worst_opening_us = 0;
  for (const std::string& stage : stages) {
    const stage_cost cost = measure(stage, baked, screen);
    total.frames += cost.frames;
    total.playing_us += cost.playing_us;
    total.copy_us += cost.copy_us;
    total.copy_into_us += cost.copy_into_us;
    worst_frame_us = std::max(worst_frame_us, cost.playing_us / cost.frames);
    worst_opening_us = std::max(worst_opening_us, cost.opening_us);
  }

  fmt::print("frame_us {:.2f}\n", total.playing_us / total.frames);
  fmt::print("worst_stage_frame_us {:.2f}\n", worst_frame_us);
  fmt::print("copy_us {:.2f}\n", total.copy_us / static_cast<double>(stages.size()));
  fmt::print("copy_into_us {:.2f}\n", total.copy_into_us / static_cast<double>(stages.size()));
  fmt::print("room_load_ms {:.2f}\n", worst_opening_us / 1000);
  return EXIT_SUCCESS;
}

}  // namespace quorbel::rig
