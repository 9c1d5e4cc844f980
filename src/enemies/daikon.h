#pragma once

#include "mechanics/hover.h"
#include "mechanics/path_mover.h"
#include "mechanics/spare_settings.h"
#include "stage/families.h"

namespace quorbel {

// A giant who bursts through his wall at the first step of his path, and runs the path once. His
// din grows as he nears the hero.
struct daikon : travelling<daikon, hazards>, spare_settings {
  static void describe(kind<daikon>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  path_style travel_style(const world& w) const override;

 protected:
  enum : timer_id { loudness_timer = first_free_timer, fall_timer };

  virtual bool breaks_left() const = 0;
  virtual double distance_to_listener(const world& w) const;

  sound_id din() const;

 private:
  void break_out(world& w);

  hover bob_{36, 42, 16};
  double bob_offset_ = 0;  // of the picture only
  bool smashed_ = false;
};

// The unseen spot at which a daikon_left finds that there is no more ground.
struct daikon_fall : object<daikon_fall> {
  static void describe(kind<daikon_fall>& k) { k.area(tile_size, tile_size); }
};

// This one can be got rid of: he falls at a marker, and on one day sinks in the flood.
struct daikon_left : object<daikon_left, daikon> {
  static void describe(kind<daikon_left>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;

 private:
  bool breaks_left() const override { return true; }

  void touch_marker(world& w, daikon_fall& marker);
  bool swamped(const world& w) const;
  void leave_path(world& w);
  static void hush(world& w);

  bool can_sink_ = false;
  bool hit_fall_ = false;
  bool fall_ = false;
};

struct daikon_right : object<daikon_right, daikon> {
  static void describe(kind<daikon_right>& k);

  void create(world& w) override;

 private:
  bool breaks_left() const override { return false; }
  double distance_to_listener(const world& w) const override;
};

}  // namespace quorbel
