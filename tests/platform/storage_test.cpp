/*
 * Holds the folder on disk and the storage in memory to one contract, in which an operation is
 * done, finds its file absent, or fails. Absence and failure must stay apart, since a caller may
 * start afresh after the one but not after the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/folder_storage.h"
#include "platform/scripted/memory_storage.h"
#include "support/scratch_folder.h"

namespace quorbel {
namespace {

namespace fs = std::filesystem;

TEST(storage, a_folder_and_memory_behave_alike) {
  const scratch_folder scratch;
  folder_storage folder(scratch.path / "not/yet/made");
  memory_storage memory;
  // Long, with a zero byte near the end, to catch a store that stops at a terminator or after one
  // block.
  const std::string bytes = std::string(40000, 'x') + '\0' + "tail";

  for (storage* files : std::initializer_list<storage*>{&folder, &memory}) {
    EXPECT_TRUE(files->read("save").absent());
    EXPECT_TRUE(files->write("save", "a longer old one").done());
    // The shorter text must replace the longer one with nothing left behind.
    EXPECT_TRUE(files->write("save", "old").done());
    EXPECT_TRUE(files->rename("new", "save").absent());
    EXPECT_EQ(files->read("save").bytes, "old");

    EXPECT_TRUE(files->write("new", bytes).done());
    // Renaming onto an existing file replaces it.
    EXPECT_TRUE(files->rename("new", "save").done());
    EXPECT_EQ(files->read("save").bytes, bytes);
    EXPECT_TRUE(files->find("new").absent());

    EXPECT_TRUE(files->remove("save").done());
    EXPECT_TRUE(files->remove("save").absent());
  }
}

TEST(folder_storage, never_takes_a_failure_for_an_absence_or_a_success) {
  const scratch_folder scratch;
  fs::create_directory(scratch.path / "folder");
  fs::create_symlink("/nowhere/unmounted", scratch.path / "link");
  // On Linux this device accepts being opened but reports a full disk on writing.
  fs::create_symlink("/dev/full", scratch.path / "full");
  std::ofstream(scratch.path / "file") << "in the way";

  folder_storage files(scratch.path);
  EXPECT_TRUE(files.read("folder").failed());
  // The link exists though its target does not, so this is no plain absence.
  EXPECT_TRUE(files.read("link").failed());
  EXPECT_TRUE(files.write("full", "bytes").failed());
  EXPECT_TRUE(files.rename("file", "folder").failed());
  EXPECT_EQ(files.read("file").bytes, "in the way");

  folder_storage blocked(scratch.path / "file");
  EXPECT_TRUE(blocked.read("save").failed());
  EXPECT_NE(blocked.write("save", "bytes").error, "");
}

TEST(memory_storage, a_crash_cuts_one_write_short_and_stops_the_rest) {
  memory_storage files;
  // One change goes through, the next is cut to half its bytes, and later ones leave everything as
  // it was.
  files.changes_until_crash = 1;
  EXPECT_TRUE(files.write("a", "whole").done());
  EXPECT_TRUE(files.write("b", "half").failed());
  EXPECT_TRUE(files.write("a", "never").failed());
  EXPECT_TRUE(files.rename("b", "a").failed());
  EXPECT_EQ(files.contents, (decltype(files.contents){{"a", "whole"}, {"b", "ha"}}));
}

}  // namespace
}  // namespace quorbel
