#pragma once

#include "mechanics/crates.h"

namespace quorbel {

// Crates for big springs to throw. The hero can stand on them even in the air.
struct fake_crates : object<fake_crates, crates> {
  bool bears_hero() const override { return true; }

 protected:
  bool fake() const override { return true; }
};

// What a big crate becomes on a big spring. It always carries a spring.
struct big_fake_crate : object<big_fake_crate, fake_crates> {
  static void describe(kind<big_fake_crate>& k);

  void create(world& w) override;
};

// With `has_spring` it carries three big ones.
struct huge_fake_crate : object<huge_fake_crate, fake_crates> {
  static void describe(kind<huge_fake_crate>& k);

  void end_step(world& w) override;

 protected:
  void mount_springs(world& w) override;

 private:
  void bounce(world& w, big_spring& launcher);

  carried_spring left_spring_;
  carried_spring right_spring_;
};

}  // namespace quorbel
