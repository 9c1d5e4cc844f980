/*
 * Renders small draw lists offscreen and compares pixels, to show that the renderer's own painting
 * is correct and matches what the graphics device would draw. A test records calls on the canvas
 * of a test_frame, turns the list into a picture with shown(), and reads single pixels or the
 * worst difference over the whole picture. Small tolerances allow for rounding in blending; where
 * an edge or the background is at stake, the match must be exact.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/canvas.h"
#include "engine/content_error.h"
#include "platform/desktop/offscreen.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

constexpr colour red = rgb(0xff0000);
constexpr colour blue = rgb(0x0000ff);
constexpr colour magenta = rgb(0xff00ff);
constexpr sprite_id tile_sprite = "spr_ground_forest"_sprite;

// A frame of magenta, which no picture has, and a canvas on it.
struct test_frame {
  // The canvas writes into the list, so the list has to be declared, and thereby built, before it.
  test_frame(int width, int height)
      : list{width, height, magenta, {}}, c(list, {0, 0, 1.0 * width, 1.0 * height}) {}

  // Asking for a size other than the frame's own makes the renderer scale the frame or put bars
  // beside it.
  std::unique_ptr<offscreen> shown(int width, int height) const {
    auto screen = std::make_unique<offscreen>(width, height, test_content_folder());
    screen->render(list);
    return screen;
  }
  std::unique_ptr<offscreen> shown() const { return shown(list.width, list.height); }

  draw_list list;
  canvas c;
};

// Compares by the worst channel, so a strong error in one colour is not averaged away by the other
// two.
int difference(colour a, colour b) {
  return std::max(
      {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

template <class Measure>
int most_over(int width, int height, Measure measure) {
  int most = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) most = std::max(most, measure(x, y));
  }
  return most;
}

// The same tiles are drawn over red and over blue. Sixteen tiles cover 128 pixels each way, more
// than the 96 of the frame even when shifted, so any pixel that differs between the two lets the
// background through.
TEST(renderer, tiles_leave_no_seam_at_any_size_or_offset) {
  const auto tiled = [](colour background, double offset, int size) {
    test_frame frame(96, 96);
    frame.list.background = background;
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) {
        frame.c.sprite(tile_sprite, 0, {column * 32 - offset, row * 32 - offset});
      }
    }
    return frame.shown(size, size);
  };
  for (const int size : {96, 131, 173, 192}) {
    // The middle offset lies a hair beyond one half, where rounding the edges of neighbouring
    // tiles could go different ways.
    for (const double offset : {0.25, 0.5 + 1e-15, 0.7}) {
      const auto a = tiled(red, offset, size);
      const auto b = tiled(blue, offset, size);
      const auto background_shows = [&](int x, int y) {
        return difference(a->pixel(x, y), b->pixel(x, y));
      };
      EXPECT_EQ(most_over(size, size, background_shows), 0) << size << " " << offset;
    }
  }
}

// A picture that is scaled by a hair is blended whole, without any of the short cuts.
TEST(renderer, skipping_empty_and_hidden_cells_changes_nothing) {
  const auto layered = [](double scale) {
    test_frame frame(300, 420);
    int layer = 0;
    for (const sprite_info& each : all_sprites()) {
      if (!each.name.starts_with("spr_bg_forest") || each.name.ends_with("_alt")) continue;
      // From the third layer on, drawing is clipped, so skipping is tested against a clip edge
      // too. The count is checked after the loop, as with fewer layers the clip would never be
      // set.
      if (++layer == 3) frame.c.clip({20, 30, 200, 350});
      frame.c.sprite(sprite_named(each.name), 0, {-13.0 * layer, 7.0 * layer}, {.xscale = scale});
    }
    EXPECT_GE(layer, 3);
    return frame.shown();
  };
  const auto quick = layered(1);
  const auto plain = layered(1 + 1e-9);
  const auto change = [&](int x, int y) {
    return difference(quick->pixel(x, y), plain->pixel(x, y));
  };
  EXPECT_LE(most_over(300, 420, change), 8);
}

TEST(renderer, painting_on_the_pixels_gives_the_same_picture_as_the_device) {
  // A list of its own, placed into the main frame below as a half-transparent picture that reaches
  // over the top edge.
  test_frame still(50, 50);
  still.c.sprite(tile_sprite, 0, {3, 3});

  test_frame frame(301, 203);
  frame.c.sprite("spr_bg_jungle_falls"_sprite, 0, {-211, -37});
  frame.c.sprite("spr_bg_jungle_trees"_sprite, 0, {-5, -90}, {.alpha = 0.6, .tint = rgb(0x80c0ff)});
  for (int x = -7; x < 200; x += 32) frame.c.sprite(tile_sprite, 0, {1.0 * x, 181});
  frame.c.sprite(tile_sprite, 1, {90, 90}, {.xscale = -1});
  // The wave, and later the clip, come between the sprites on purpose: their effect depends on the
  // order in which the list is played.
  frame.c.wave(5, 60, 0.1);
  frame.c.picture(std::make_shared<const draw_list>(still.list), {270, -10}, 1, 0.5);
  frame.c.clip({41, 23, 150, 170});
  frame.c.sprite("spr_bg_jungle_creepers"_sprite, 0, {-30, 0});
  frame.c.rectangle({-9, 80, 120, 999}, blue, 0.3);
  frame.c.sprite(tile_sprite, 0, {30, 10}, {.tint = red});

  // The window is 40 pixels wider than the frame, so the comparison takes in the bars at the sides
  // as well.
  const auto direct = frame.shown(341, 203);
  offscreen by_device(341, 203, test_content_folder());
  by_device.render_by_device(frame.list);
  const auto change = [&](int x, int y) {
    return difference(direct->pixel(x, y), by_device.pixel(x, y));
  };
  EXPECT_LE(most_over(341, 203, change), 8);
}

TEST(renderer, flips_turns_and_shades_about_the_origin) {
  test_frame frame(100, 100);
  // Both tiles hang on the point (50, 50). The flip puts the first to its lower left and the
  // quarter turn puts the second to its upper right, so the other two quarters must still show the
  // background.
  frame.c.sprite(tile_sprite, 0, {50, 50}, {.xscale = -1, .shade = shading::grey});
  frame.c.sprite(tile_sprite, 0, {50, 50}, {.angle = 90, .shade = shading::white});
  const auto screen = frame.shown();

  const colour grey = screen->pixel(30, 70);
  // Grey means that red and blue agree with green; the brightness itself is left open.
  EXPECT_LE(difference(grey, {grey.green, grey.green, grey.green}), 2);
  EXPECT_LE(difference(screen->pixel(70, 30), colours::white), 2);
  EXPECT_EQ(screen->pixel(70, 70), magenta);
  EXPECT_EQ(screen->pixel(30, 30), magenta);
}

TEST(renderer, a_turned_picture_lands_where_the_device_puts_it) {
  for (const look& style : {look{1, 1, 30}, look{-2, 1, 200}, look{1.5, -0.5, -75}}) {
    test_frame frame(120, 120);
    frame.c.sprite(tile_sprite, 0, {60, 60}, style);
    const auto direct = frame.shown();
    offscreen by_device(120, 120, test_content_folder());
    by_device.render_by_device(frame.list);

    int painted = 0;
    int disputed = 0;
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 120; ++x) {
        const bool here = direct->pixel(x, y) != magenta;
        painted += here ? 1 : 0;
        disputed += here != (by_device.pixel(x, y) != magenta) ? 1 : 0;
      }
    }
    // Turned edges may be rounded differently, so up to a quarter of the painted area may
    // disagree. An empty picture fails too, because 0 is not less than 0.
    EXPECT_LT(disputed, painted / 4) << "more than the edges differ at " << style.angle;
  }
}

TEST(renderer, keeps_the_frame_and_its_waves_and_clips_between_the_bars) {
  test_frame frame(40, 40);
  frame.c.rectangle({20, 0, 99, 99}, red);
  frame.c.wave(4, 40, 0);
  frame.c.clip({0, 0, 5, 5});
  frame.c.rectangle({-9, -9, 99, 99}, blue);
  // The frame sits in the middle with 10 pixels of bar on either side, so screen x is frame x +
  // 10.
  const auto screen = frame.shown(60, 40);

  EXPECT_EQ(screen->pixel(9, 2), colours::black);
  EXPECT_EQ(screen->pixel(50, 2), colours::black);
  // The clip ends at frame x 5. This edge stays straight because the blue was painted after the
  // wave.
  EXPECT_EQ(screen->pixel(14, 4), blue);
  EXPECT_EQ(screen->pixel(15, 4), magenta);
  // A wave 4 high and 40 long peaks at row 10 and dips at row 30. The red edge at frame x 20
  // therefore moves to 24 in the one row and to 16 in the other.
  EXPECT_EQ(screen->pixel(33, 10), magenta) << "the crest moves right";
  EXPECT_EQ(screen->pixel(26, 30), red) << "the trough moves left";
  EXPECT_EQ(screen->pixel(49, 30), red) << "and leaves no gap";
}

TEST(renderer, a_small_snapshot_is_an_average_of_the_whole) {
  test_frame room(2400, 320);
  room.list.background = colours::black;
  // White columns one pixel wide, every fourth pixel, make the room one quarter white. Shrunk by
  // eight, each pixel covers two of them and should come to 255 / 4, or about 0x40; picking single
  // pixels would give only black or white.
  for (int x = 0; x < 2400; x += 4) room.c.rectangle({1.0 * x, 0, 1, 320}, colours::white);
  test_frame frame(300, 40);
  frame.c.picture(std::make_shared<const draw_list>(room.list), {}, 1.0 / 8);

  const auto screen = frame.shown();
  const auto off_grey = [&](int x, int y) {
    return difference(screen->pixel(x, y), rgb(0x404040));
  };
  EXPECT_LE(most_over(300, 40, off_grey), 1);
}

TEST(renderer, drops_the_pages_of_the_last_scene_and_reports_a_missing_one) {
  test_frame both(64, 32);
  both.c.sprite(tile_sprite, 0, {});
  // Copied before the cave tile is added, so this list needs just one of the two pages.
  const draw_list forest_only = both.list;
  both.c.sprite("spr_ground_cave"_sprite, 0, {32, 0});

  const auto screen = both.shown();
  EXPECT_EQ(screen->pictures().pages_loaded(), 2);
  // Pages go by what the given list uses, not by what was drawn last.
  screen->pictures().drop_pages_unused_by(forest_only);
  EXPECT_EQ(screen->pictures().pages_loaded(), 1);

  EXPECT_THROW(offscreen(64, 32, "/nowhere").render(both.list), content_error);
}

}  // namespace
}  // namespace quorbel
