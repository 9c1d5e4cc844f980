/*
 * Opens the baked content once, before GoogleTest runs the tests.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  quorbel::test_rooms();
  return RUN_ALL_TESTS();
}
