/*
 * Turns the theme line of a room file into parts of the room's plan. furnish parses the line into
 * a stage_look, lays the theme's ground sprite and backdrops, then branches on the keyword: a
 * stage gets its controller and two more objects, other rooms get one object that carries the
 * theme. The same look feeds both halves, so the flag that picks the sprites' suffix also reaches
 * the placed object.
 */
#include "stages/furnishing.h"

#include "engine/catalogue.h"
#include "engine/placement.h"
#include "frame/theme.h"
#include "stage/scenery.h"
#include "stage/stage_logic.h"

namespace quorbel {
namespace {

struct stage_look {
  theme type;
  bool alt_pal;

  std::string palette_suffix() const { return alt_pal ? "_alt" : ""; }
};

stage_look read_look(const statement& line) {
  line.expect_words(1, 2, "THEME [alt]");
  const bool alt_pal = line.words.size() == 2;
  if (!line.settings.empty() || (alt_pal && line.words[1].text != "alt")) {
    refuse("only alt may follow the theme");
  }
  const std::optional<theme> type = theme_named(line.words[0].text);
  if (!type) refuse("there is no theme " + line.words[0].text);
  return {*type, alt_pal};
}

void add_scenery(room_plan& plan, const stage_look& look, const room_dialect& dialect,
                 const std::string& content_folder) {
  plan.ground_sprite = sprite_named("spr_ground_" + asset_word(look.type) + look.palette_suffix());
  const std::string file = content_folder + "/themes/" + asset_word(look.type) + ".txt";
  for (statement& layer : read_statements(file)) {
    // The second word takes the suffix, so one theme file serves both palettes; a shorter line is
    // passed on as it stands.
    if (layer.words.size() > 1) layer.words[1].text += look.palette_suffix();
    // furnish itself runs under an at_line for the room's file, so this inner one is needed to tie
    // a refusal to the theme's file and line.
    at_line(file, layer.line, [&] {
      if (layer.keyword != "layer") refuse("unknown keyword " + layer.keyword);
      add_backdrop(plan, layer, dialect);
    });
  }
}

// The controller goes before everything else, which may ask for the theme as it is made.
void add_controllers(room_plan& plan, const stage_look& look, const room_dialect& dialect) {
  std::unique_ptr<instance> controller = read_blueprint("stage_logic", {}, dialect).at({});
  as<stage_logic>(controller.get())->pq_stage_type = look.type;
  as<stage_logic>(controller.get())->alt_pal = look.alt_pal;
  plan.placed.insert(plan.placed.begin(), std::move(controller));
  // These go to the end of the list, behind what the room file itself placed.
  for (const char* type : {"transitions", "weather"}) {
    plan.placed.push_back(read_blueprint(type, {}, dialect).at({}));
  }
}

void add_theme_alone(room_plan& plan, const stage_look& look, const room_dialect& dialect) {
  std::unique_ptr<instance> setter = read_blueprint("scenery", {}, dialect).at({});
  as<scenery>(setter.get())->type_shown = look.type;
  as<scenery>(setter.get())->alt_pal = look.alt_pal;
  // At the front, ahead of all that the room file placed.
  plan.placed.insert(plan.placed.begin(), std::move(setter));
}

}  // namespace

void furnish(room_plan& plan, const statement& line, const room_dialect& dialect,
             const std::string& content_folder) {
  const stage_look look = read_look(line);
  add_scenery(plan, look, dialect, content_folder);
  if (line.keyword == "stage") {
    add_controllers(plan, look, dialect);
  } else {
    add_theme_alone(plan, look, dialect);
  }
}

}  // namespace quorbel
