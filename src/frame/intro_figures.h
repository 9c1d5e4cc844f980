#pragma once

#include "engine/kind.h"
#include "engine/object.h"

// The cast of the boot intro.

namespace quorbel {

struct vmr_logo : object<vmr_logo> {
  static void describe(kind<vmr_logo>& k);

  void fade();
  void step(world& w) override;
};

// The hedge on wheels that hides the logo.
struct intro_logo_mask : object<intro_logo_mask> {
  static void describe(kind<intro_logo_mask>& k);
};

struct intro_pq_pibbet : object<intro_pq_pibbet> {
  static void describe(kind<intro_pq_pibbet>& k);

  void create(world& w) override;
};

// Crouches and hops, over and over. The last one shoves the hedge along.
struct intro_pq_baby : object<intro_pq_baby> {
  enum : timer_id { take_off = 1 };

  int number = 1;
  bool last = false;
  double ground_y = 0;
  bool bouncing = false;  // crouched

  void create(world& w) override;
  void step(world& w) override;
  void on_timer(world& w, timer_id timer) override;

 private:
  sprite_id picture(std::string_view suffix) const;
  void crouch();
  void sound_bounce(world& w) const;
};

}  // namespace quorbel
