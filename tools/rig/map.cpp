// rig map: a whole room as it starts, between rulers that count tiles.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/object_type.h"
#include "frame/layers.h"
#include "platform/desktop/offscreen.h"
#include "platform/scripted/scripted_platform.h"
#include "rig/commands.h"
#include "rig/content.h"
#include "rig/markings.h"
#include "rig/mover_paths.h"
#include "stage/black_overlay.h"
#include "stage/transitions.h"
#include "stage/wave_pass.h"
#include "stages/game.h"

namespace quorbel::rig {
namespace {

constexpr int margin = tile_size;
constexpr int tiles_between_guides = 5;

constexpr colour paper = rgb(0x1d1a26);
constexpr colour faint_ink = rgb(0x8d88a0);
constexpr colour path_ink = rgb(0x4de3ff);
constexpr colour route_ink = rgb(0xff4d9a);
constexpr colour persons_route_ink = rgb(0x8dff4d);
constexpr colour waypoint_ink = rgb(0xffe14d);

// Layers that follow the camera are only as high as the view, so they are enlarged to fill the
// room.
snapshot picture_of_room(world w, rect area) {
  // The world is a copy, so removing these and clearing the backdrops below leaves the caller's
  // world as it was.
  w.remove_all<black_overlay>();
  w.remove_all<transitions>();
  w.remove_all<wave_pass>();

  const bool follows_camera =
      std::ranges::any_of(w.backdrops, [](const backdrop& each) { return each.follow.y != 0; });
  // One snapshot will do if no backdrop follows the camera vertically, or if the room is no higher
  // than the view.
  if (!follows_camera || area.height <= w.view.height) return w.take_snapshot(area);

  // As high as the view, and in the room's proportions, so that enlarging it does not distort it.
  // A room of 3000 by 1000 with a view 500 high gives 1500 by 500, which is then drawn at twice
  // its size.
  const rect far_view{0, 0, area.width * w.view.height / area.height, w.view.height};
  const draw_snapshot scenery{w.take_snapshot(far_view, layers::props + 1), area};
  // The backdrops are in the scenery already. Left in place, they would be drawn again,
  // unenlarged, by the second snapshot.
  w.backdrops.clear();
  auto whole = std::make_shared<draw_list>(*w.take_snapshot(area));
  // Commands are painted in order, so the scenery goes first to lie behind the rest of the room.
  whole->commands.insert(whole->commands.begin(), scenery);
  return whole;
}

void draw_rulers(canvas& c, double width, double height) {
  // Every fifth number is white, in step with the faint guide lines across the room.
  const auto centred_label = [&](int number, point at) {
    const std::string text = std::to_string(number);
    const colour ink = number % tiles_between_guides == 0 ? colours::white : faint_ink;
    label(c, text, at - point{label_width(text) / 2.0, label_height / 2.0}, ink);
  };
  constexpr double half = tile_size / 2.0;
  constexpr double guide_alpha = 0.18;

  for (int column = 0; column * tile_size < width; ++column) {
    const double x = column * tile_size;
    // Each number stands at both ends of its column, half a tile outside the room and so in the
    // middle of the margin.
    for (const double y : {-half, height + half}) centred_label(column, {x + half, y});
    if (column % tiles_between_guides == 0) c.rectangle({x, 0, 1, height}, paper, guide_alpha);
  }
  for (int row = 0; row * tile_size < height; ++row) {
    const double y = row * tile_size;
    for (const double x : {-half, width + half}) centred_label(row, {x, y + half});
    if (row % tiles_between_guides == 0) c.rectangle({0, y, width, 1}, paper, guide_alpha);
  }
}

// Where the hero is in each frame of the route, for as long as this attempt at the room lasts.
std::vector<point> hero_track(world w, platform& stand_in, const input_script& route) {
  std::vector<point> points;
  const object_type* const hero = find_object_type("pibbet");
  if (hero == nullptr) return points;

  for (input_playback inputs(route); !inputs.finished();) {
    const int frame_before = w.room_frame();
    stand_in.run_frame(w, inputs.next());
    // The room's frame count rises while an attempt lasts. If it stays or falls, the hero has
    // restarted or gone to another room, whose positions do not belong on this map. The test waits
    // until a first point has been recorded.
    if (!points.empty() && w.room_frame() <= frame_before) break;
    if (const instance* found = w.all(hero->key).first()) points.push_back(found->position());
  }
  return points;
}

void draw_route(canvas& c, const std::vector<point>& points, colour ink) {
  track(c, points, ink);
  // One mark for each second: at 60 frames per second, points 0, 60 and 120 would be labelled 0, 1
  // and 2.
  for (std::size_t frame = 0; frame < points.size(); frame += frames_per_second) {
    const std::string second = std::to_string(frame / frames_per_second);
    const point at = points[frame] + point{-label_width(second) / 2.0, -22};
    dot(c, points[frame], 6, colours::white);
    c.rectangle({at.x - 2, at.y - 2, label_width(second) + 2.0, label_height + 4}, paper);
    label(c, second, at, colours::white);
  }
  // A larger dot in the route's own colour shows where the track ends.
  if (!points.empty()) dot(c, points.back(), 12, ink);
}

}  // namespace

int map(arguments& words) {
  const std::string room_name = words.take("ROOM");
  const std::string path = words.take("FILE.png");
  words.expect_end();

  const content baked;
  scripted_platform stand_in;
  // This world is never stepped itself. The picture and both routes work on copies of it, so each
  // route begins at its first frame.
  const world start = start_game_in(room_name, baked.rooms(), stand_in);
  world w = start;
  stand_in.run_frame(w);

  const room_plan& room = w.room();
  const rect area{0, 0, 1.0 * room.width, 1.0 * room.height};
  draw_list page{room.width + 2 * margin, room.height + 2 * margin, paper, {}};
  // The view begins one margin above and left of the room, so everything below can use room
  // coordinates, and the rulers can draw at negative ones.
  canvas c(page, {-margin, -margin, 1.0 * page.width, 1.0 * page.height});

  c.picture(picture_of_room(w, area), {});
  draw_rulers(c, area.width, area.height);
  for (const std::vector<point>& points : mover_paths(w)) track(c, points, path_ink);
  for (const point waypoint : room.waypoints) dot(c, waypoint, 10, waypoint_ink);
  // Drawn before the other route, which therefore lies on top where the two coincide.
  if (const auto route = persons_route_of(room)) {
    draw_route(c, hero_track(start, stand_in, *route), persons_route_ink);
  }
  if (const auto route = route_of(room)) {
    draw_route(c, hero_track(start, stand_in, *route), route_ink);
  }

  save_png(page, baked.folder, path);
  return EXIT_SUCCESS;
}

}  // namespace quorbel::rig
