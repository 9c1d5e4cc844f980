#pragma once

#include <array>

#include "story/boardable.h"

namespace quorbel {

// A child at a window of the bus. The bus takes it along, and tips and jogs it with its body so
// that it stays in its window.
struct bus_passenger : object<bus_passenger> {
  void draw(const world& w, canvas& c) const override;

  double lean = 0;  // degrees, tipped back about the rear wheel's hub
  double bob = 0;   // pixels, lifted on the springs
};

// The children's bus. Told to, it brakes to a stand; the first child aboard sets the five at the
// windows popping up one after another, and then it spins its wheels and pulls away.
class bus : public object<bus, boardable> {
 public:
  static void describe(kind<bus>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;
  void on_removed(world& w) override;

  void take_aboard(world& w) override;

  bool slow_down = false;

 private:
  void pop_up_next(world& w);
  void set_engine_loudness(world& w) const;

  std::array<handle<bus_passenger>, 5> passengers_;
  int passenger_count_ = 1;  // the next to pop up; 6 once all have
  bool skid_ = false;
  bool speed_up_ = false;
};

// A bus that has come to grief, smoking from under its bonnet. Place it where it lies.
struct bus_crashed : object<bus_crashed> {
  static void describe(kind<bus_crashed>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  enum : timer_id { smoke_timer };
  static constexpr int first_smoke = 18;
  static constexpr int smoke_period = 6;
};

}  // namespace quorbel
