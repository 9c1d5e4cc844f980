/*
 * Reads an object's type and settings into a blueprint, and makes placed objects from it. The
 * settings change one model, in the order they are written; at() and in_cell() then clone that
 * model, so one blueprint serves many cells and stays as it was.
 */
#include "engine/placement.h"

#include <cmath>

#include "engine/catalogue.h"
#include "engine/object_type.h"

namespace quorbel {
namespace {

constexpr int farthest = 100000;
constexpr double most_tiles = 1000;

// With tiles of 16 pixels, 3 tiles for an object 32 wide give 3 * 16 / 32 = 1.5. The size is read
// when the setting comes up, so later settings do not alter the result.
double scale_for(const literal& tiles, double size) {
  if (size <= 0) refuse("the object has no size to stretch");
  return tiles.number(0.1, most_tiles) * tile_size / size;
}

bool apply_common(const named_literal& setting, instance& model, blueprint& plan,
                  const room_dialect& dialect) {
  const auto& [name, value] = setting;
  if (name == "dx") {
    plan.nudge.x = value.number(-farthest, farthest);
  } else if (name == "dy") {
    plan.nudge.y = value.number(-farthest, farthest);
  } else if (name == "wide") {
    model.xscale = scale_for(value, model.width());
  } else if (name == "high") {
    model.yscale = scale_for(value, model.height());
  } else if (name == "angle") {
    model.angle = value.number(-360, 360);
  } else if (name == "sprite") {
    model.sprite = sprite_named(value.text);
  } else if (name == "layer" || name == "depth") {
    model.depth = read_depth(value, dialect);
  } else if (name == "solid") {
    plan.solid = value.flag();
  } else if (name == "covers") {
    plan.covers = value.flag();
  } else {
    // The caller words the refusal, as it knows the type's name.
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<instance> blueprint::at(point position) const {
  std::unique_ptr<instance> placed = model->clone();
  placed->place(position + nudge);
  return placed;
}

std::unique_ptr<instance> blueprint::in_cell(int column, int row, int length) const {
  const point size{model->width(), model->height()};
  // Negative for an object larger than the cell, which then sticks out equally on both sides.
  const point centred = (point{tile_size, tile_size} - size) * 0.5;
  point corner = point{static_cast<double>(column), static_cast<double>(row)} * tile_size;
  switch (model->type().sits) {
    case anchor::corner:
    case anchor::run: break;
    case anchor::centre: corner = corner + centred; break;
    case anchor::floor:
      // Rounded down to a whole pixel: with tiles of 32, a width of 21 leaves 5.5 on each side and
      // moves the object by 5.
      if (std::fmod(size.x, tile_size) != 0) corner.x += std::floor(centred.x);
      corner.y += tile_size - size.y;
      break;
  }
  // The way from the object's top-left corner to its position. For a 32 by 32 object positioned by
  // its centre it is (16, 16).
  const point origin = model->position() - (model->centre() - size * 0.5);
  std::unique_ptr<instance> placed = at(corner + origin);
  // Multiplied, so that a stretch from the settings is kept: 1.5 over 4 cells becomes 6.
  placed->xscale *= length;
  return placed;
}

blueprint read_blueprint(const std::string& type_name, const std::vector<named_literal>& settings,
                         const room_dialect& dialect) {
  const object_type* type = find_object_type(type_name);
  if (type == nullptr) refuse("there is no object type " + type_name);
  std::unique_ptr<instance> model = type->make();
  // Set before the settings are applied, so `layer` or `depth` can replace it.
  model->depth = type->has_depth ? type->depth : dialect.object_depth;

  blueprint plan;
  for (const named_literal& setting : settings) {
    try {
      // The type's rule is asked first, and so may give a common name such as `wide` its own
      // meaning.
      if (const setting_rule* rule = type->find_setting(setting.name)) {
        rule->apply(*model, setting.value);
      } else if (!apply_common(setting, *model, plan, dialect)) {
        refuse(type_name + " has no such setting");
      }
    } catch (const content_error& error) {
      refuse(setting.name + ": " + error.what());
    }
  }
  // Asked once all settings are in, so their order cannot cause a false alarm.
  if (const std::string_view fault = model->fault_in_settings(); !fault.empty()) {
    refuse(type_name + ": " + std::string(fault));
  }
  plan.model = std::move(model);
  return plan;
}

int read_depth(const literal& value, const room_dialect& dialect) {
  for (const named_depth& layer : dialect.layers) {
    if (layer.name == value.text) return layer.depth;
  }
  // Anything but digits and minus signs is taken for a misspelt layer; the rest is left to
  // whole_number.
  if (value.text.find_first_not_of("-0123456789") != std::string::npos) {
    refuse("there is no layer " + value.text);
  }
  return value.whole_number(-farthest, farthest);
}

}  // namespace quorbel
