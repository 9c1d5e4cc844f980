/*
 * Bakes little SVG drawings and checks the sprites, the index, the fault messages and the packed
 * pages. The fixture keeps content, output and cache under one temporary root, so that a second
 * bake in the same test finds what the first one left. Some tests stop at render_sprites and look
 * at frames directly, while others run the whole bake and read its files. The atlas tests need no
 * files and pack pictures made in memory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/atlas.h"
#include "bake/bakery.h"
#include "bake/error.h"
#include "bake/sprite.h"

namespace quorbel::bake {
namespace {

using testing::HasSubstr;

// Colours are written as alpha, red, green, blue from the top byte down.
constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t blue = 0xff0000ff;

class bake_pictures : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(root); }

  void draw(const std::string& name, const std::string& body) const {
    write_file(root / "content/art" / name, "<svg>\n" + body + "</svg>");
  }

  std::vector<sprite> sprites_of(const std::string& body) const {
    draw("a.svg", body);
    return render_sprites(drawing(root / "content/art/a.svg"), 1, [](auto&) { return true; });
  }

  // Gives how many drawings had to be baked, which is 0 when nothing has changed since the last
  // call.
  int bake() const { return bake_content(root / "content", out, root / "cache"); }

  // Must stay declared before out, whose initialiser reads it.
  fs::path root = temporary_beside(fs::temp_directory_path() / "bake_test");
  fs::path out = root / "out";
};

TEST_F(bake_pictures, index_gives_trimmed_shared_and_mirrored_frames_across_files) {
  draw("a.svg", R"(<sprite name="sky" size="400 300"><rect width="400" height="300"/></sprite>)");
  // The rectangle's x follows the frame number f: -2, then -1, and in frame 2 the condition fails,
  // which leaves an empty frame of zeros in the index.
  draw("b/c.svg", R"(
    <sprite name="right" mirror="left" size="20 10" origin="6 10" mask="1 2 8 9" frames="3" fps="7.5">
      <rect if="f < 2" x="{f - 2}" y="3" width="4" height="5"/>
    </sprite>
    <font name="icons" family="Dosis" size="10" height="12" spacing="-1" space="5" glyphs="é ">
      <glyph char="é" width="9"><rect x="1" y="2" width="4" height="5"/></glyph>
    </font>)");
  bake();
  // Equal 4 by 5 blocks share one spot at 1 1, with a pixel of gutter around it, hence the 6 by 7
  // page. Mirroring works within the width of 20: the origin goes from 6 to 14, the mask columns 1
  // to 8, both included, become 11 to 18, and an offset of -2 becomes 20 + 2 - 4 = 18.
  EXPECT_EQ(read_file(out / "sprites.index"),
            "page a.0 400 300\n"
            "page b.c.0 6 7\n"
            "sprite sky 400 300 0 0 0 0 399 299 0\n"
            "frame 0 0 0 400 300 0 0\n"
            "sprite right 20 10 6 10 1 2 8 9 7.5\n"
            "frame 1 1 1 4 5 -2 3\nframe 1 1 1 4 5 -1 3\nframe 1 0 0 0 0 0 0\n"
            "sprite left 20 10 14 10 11 2 18 9 7.5\n"
            "frame 1 1 1 4 5 18 3\nframe 1 1 1 4 5 17 3\nframe 1 0 0 0 0 0 0\n"
            "font icons 12 -1\n"
            "glyph 233 9 1 1 1 4 5 1 2\nglyph 32 5 1 0 0 0 0 0 0\n");
}

TEST_F(bake_pictures, parts_sheets_and_definitions_see_the_right_names) {
  // The width of bar needs a name that exists only where it is used, and the unused rectangle
  // names a missing one without harm, so definitions are worked out at their use. The part body is
  // declared here too, but the drawing's own later one replaces it.
  draw("kit.svg", R"svg(
    <style>.coat { fill: red }</style>
    <style id="cold">.coat { fill: blue }</style>
    <defs><rect id="bar" width="{length}" height="1"/><rect id="unused" x="{missing}"/></defs>
    <part id="body" x="9"/>
    <sprite name="not_included" size="1 1"/>)svg");
  // The inner let sets x to 5 for its group alone, so the put still sees 1. With length 2 the part
  // gets x = 1 + 2 = 3, and its default y is worked out from that as 4.
  const auto sprites = sprites_of(R"(
    <include href="kit.svg"/>
    <part id="body" x="0" y="{x + 1}"><use href="#bar" x="{x}" y="{y}"/></part>
    <each look="'' cold" length="2 3">
      <sprite name="s{look}" size="9 9" sheet="{look}">
        <let x="1"/><g><let x="5"/></g>
        <put part="body" x="{x + length}" class="coat"/>
      </sprite>
    </each>)");
  // Two, because the sprite declared in the included file does not join those of the drawing.
  ASSERT_EQ(sprites.size(), 2U);
  EXPECT_EQ(sprites[0].frames[0].area, (rect{3, 4, 2, 1}));
  EXPECT_EQ(sprites[0].frames[0].pixels.at(0, 0), red);
  EXPECT_EQ(sprites[1].frames[0].area, (rect{4, 5, 3, 1}));
  // Named sheet cold is in force for this sprite and overrides the plain red one.
  EXPECT_EQ(sprites[1].frames[0].pixels.at(0, 0), blue);
}

TEST_F(bake_pictures, a_part_put_at_the_top_level_declares_its_sprites) {
  const auto sprites = sprites_of(R"(
    <part id="set" kind="" wide="2"><sprite name="s_{kind}" size="{wide} 1"/></part>
    <put part="set" kind="a"/><put part="set" kind="b" wide="5"/>)");
  // The first put leaves wide at its default of 2, and the second overrides it with 5.
  ASSERT_EQ(sprites.size(), 2U);
  EXPECT_EQ(sprites[0].width, 2);
  EXPECT_EQ(sprites[1].name, "s_b");
  EXPECT_EQ(sprites[1].width, 5);
}

TEST_F(bake_pictures, translucent_paint_may_overhang_the_size) {
  const auto sprites = sprites_of(R"(
    <sprite name="s" size="4 4"><rect x="-3" y="-2" width="10" height="50%" opacity=".5"/></sprite>)");
  // The height of 50% is taken from the sprite's 4, giving 2, and the area is not cut to the 4 by
  // 4 size.
  EXPECT_EQ(sprites[0].frames[0].area, (rect{-3, -2, 10, 2}));
}

TEST_F(bake_pictures, what_wraps_round_keeps_its_place_in_the_order_of_painting) {
  const auto sprites = sprites_of(R"(
    <sprite name="s" size="4 1" wrap="x"><g>
      <rect width="4" height="1"/>
      <rect x="3" width="3" height="1" fill="red"/>
      <rect x="1" width="1" height="1" fill="blue"/>
    </g></sprite>)");
  // Red covers columns 3 to 5, which wrap to 3, 0 and 1. Blue is painted later and must win in
  // column 1; wrapped pieces painted last would hide it.
  EXPECT_THAT(sprites[0].frames[0].pixels.pixels, testing::ElementsAre(red, blue, 0xff000000, red));
}

TEST_F(bake_pictures, mistakes_are_told_with_file_and_line) {
  draw("a.svg", R"(<sprite name="taken" size="1 1"/>)");
  const auto in_sprite = [](const std::string& body) {
    return R"(<sprite name="s" size="1 1">)" + body + "</sprite>";
  };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"(<sprite name="s" mirror="taken" size="1 1"/>)", "'taken' is already at"},
      {R"(<sprite name="s" size="0 1"/>)", "'size' needs"},
      {R"(<sprite name="s" size="9 9" mask="5 0 4 8"/>)", "'mask' is inside out"},
      {R"(<sprite name="s" size="1 1" frame="2"/>)", "<sprite> has no attribute 'frame'"},
      {R"(<sprite name="s" size="1 1" sheet="night"/>)", "unknown sheet 'night'"},
      {R"(<include href="gone.svg"/>)", "there is no file"},
      {R"(<include href=")" + std::string(300, 'n') + R"(.svg"/>)", "there is no file"},
      {R"(<font name="f" family="No Such" size="9" glyphs="a"/>)", "no typeface"},
      {in_sprite("<g>"), "Start-end tags mismatch"},
      {in_sprite("<elipse/>"), "<elipse> is unknown"},
      {in_sprite(R"(<path d="M0 0a1 1 0 01.5-2Q1 2 3z"/>)"), "the path goes wrong at \"Q1 2 3z"},
      {in_sprite(R"(<rect fill="#12345"/>)"), "\"#12345\" is not a colour"},
      {in_sprite(R"(<rect x="{g}"/>)"), "unknown name 'g'"},
      {in_sprite(R"(<each a="1 2" b="1"/>)"), "'a' has 2 items but 'b' has 1"},
      {in_sprite(R"(<put part="q"/>)"), "unknown part 'q'"},
      {in_sprite(R"(<put part="p" opne="1"/>)"), "part 'p' has no parameter 'opne'"},
      {R"(<part id="r"><put part="r"/></part>)" + in_sprite(R"(<put part="r"/>)"),
       "part 'r' puts itself"},
  };
  for (const auto& [body, reason] : cases) {
    draw("b.svg", "<part id='p' open='1'/>\n" + body);
    EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<error>(HasSubstr("b.svg:3: " + reason)));
  }
}

TEST_F(bake_pictures, bakes_again_only_what_changed_and_removes_only_its_own_leftovers) {
  // Closes the sprite that the text before it opened.
  const std::string dot = R"(<rect width="1" height="1"/></sprite>)";
  draw("kit.svg", "");
  draw("a.svg", R"(<include href="kit.svg"/><sprite name="a" size="1 1">)" + dot);
  draw("b.svg", R"(<sprite name="b" size="1 1">)" + dot);
  write_file(root / "content/rooms/hall.txt", "###");
  write_file(out / "pictures/mine.png", "");
  // The drawings a and b count; kit.svg, which declares no sprites, and the copied room file do
  // not.
  EXPECT_EQ(bake(), 2);
  EXPECT_EQ(bake(), 0);
  EXPECT_EQ(read_file(out / "rooms/hall.txt"), "###");

  const std::string before = read_file(out / "pictures/a.0@2x.png");
  draw("kit.svg", "<style>rect { fill: red }</style>");
  // Only a includes the kit, so a change to the kit bakes a again and leaves b alone.
  EXPECT_EQ(bake(), 1);
  EXPECT_NE(read_file(out / "pictures/a.0@2x.png"), before);

  fs::remove(root / "content/art/b.svg");
  // Nothing needs baking, yet this run still removes the pictures of b. The file mine.png stays
  // because no bake made it.
  EXPECT_EQ(bake(), 0);
  EXPECT_THAT(list_files(out / "pictures"),
              testing::ElementsAre(out / "pictures/a.0@1x.png", out / "pictures/a.0@2x.png",
                                   out / "pictures/mine.png"));
}

cutout filled(int width, int height, std::uint32_t colour) {
  // The area is in unscaled units, while the image holds atlas_scale times as many pixels each
  // way.
  cutout picture{{0, 0, width, height}, image(width * atlas_scale, height * atlas_scale)};
  std::ranges::fill(picture.pixels.pixels, colour);
  return picture;
}

TEST(bake_atlas, spills_onto_further_pages_and_keeps_each_picture_inside_its_own_gutter) {
  std::vector<cutout> pictures;
  pictures.reserve(90);
  // Sizes vary from 191 to 280 by 200 to 279, and adding i to red gives every picture a colour of
  // its own, by which it is recognised on the page.
  for (int i = 0; i < 90; ++i) pictures.push_back(filled(280 - i, 200 + i * 7 % 80, red + i));
  atlas packed;
  for (const cutout& picture : pictures) packed.add(picture);
  packed.pack();

  std::vector<image> pages;
  for (const atlas::page& page : packed.pages()) {
    EXPECT_LE(std::max(page.width, page.height), largest_page);
    pages.push_back(packed.draw(page, 1));
  }
  EXPECT_EQ(pages.size(), 2U);
  for (const cutout& picture : pictures) {
    const auto [page, area] = packed.spot_of(picture);
    // Takes one pixel more on each side than the picture's area. The whole cut must have the
    // picture's colour, so the gutter repeats its edges and no neighbour reaches into it.
    const image found =
        cropped(pages[page], {area.x - 1, area.y - 1, area.width + 2, area.height + 2});
    EXPECT_EQ(std::ranges::count(found.pixels, picture.pixels.at(0, 0)), std::ssize(found.pixels));
  }
}

TEST(bake_atlas, alpha_is_straight_and_colour_bleeds_into_the_clear) {
  image strip(3, 1);
  // Half-clear red with its colour already multiplied by alpha: 0x80 over 0x80 becomes full 0xff.
  // The clear pixel beside it takes the red but keeps alpha 0, and the one after that is out of
  // reach.
  strip.at(0, 0) = 0x80800000;
  EXPECT_THAT(straightened(strip).pixels, testing::ElementsAre(0x80ff0000, 0x00ff0000, 0U));
}

}  // namespace
}  // namespace quorbel::bake
