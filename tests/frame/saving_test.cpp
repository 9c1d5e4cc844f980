/*
 * Checks that a player's progress outlives crashes, full disks, damaged or unreadable files, edits
 * by other programs and links. Many of the tests start a whole game on a scripted disk in memory,
 * save through it, then start a second game on the disk that was left and read the streak back.
 * The disk carries the state from one launch to the next, and the streak shows which save was
 * loaded. Other tests run on real folders, where ending the game has to finish the save.
 */
#include "frame/saving.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "frame/accounts.h"
#include "frame/globals.h"
#include "frame/save_file.h"
#include "stages/game.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

namespace fs = std::filesystem;

const std::string file = "quorbel_save.sav";

// One run of the game on a given disk. The streak stands for the player's progress.
struct launch {
  // The storage is filled from found before start_up runs, so the game can load it while starting.
  // This relies on the order in which devices, disk and w are declared below, since disk refers to
  // storage inside devices.
  explicit launch(const memory_storage& found = {},
                  operating_system system = operating_system::windows)
      : devices(system), disk(devices.memory() = found), w(start_up(test_rooms(), devices)) {}

  void run(int frames) {
    while (frames-- > 0) devices.run_frame(w);
  }

  // Whether the game reported the save as done.
  bool save(int new_streak) {
    // A line left by an earlier save could otherwise pass for the result of this one.
    devices.log().lines.clear();
    globals(w).streak = new_streak;
    save_game(w);
    // The request is carried out over the following frames, so its result can be looked for only
    // after some have run.
    run(4);
    return devices.log().mentions("save complete.");
  }

  int streak() const { return globals(w).streak; }
  long lines(const std::string& text) { return std::ranges::count(devices.log().lines, text); }

  // Only part of the name is compared, so a test need not know which number the file was given.
  bool keeps_aside(const std::string& bytes) const {
    return std::ranges::any_of(disk.contents, [&](const auto& each) {
      return each.first.find(".aside") != std::string::npos && each.second == bytes;
    });
  }

  scripted_platform devices;
  memory_storage& disk;
  world w;
};

// Saved with a streak of 1, then of 2.
memory_storage played_disk() {
  // Two saves leave an older game on the disk as well: the newest holds 2, and 1 is there to fall
  // back on.
  launch game;
  game.save(1);
  game.save(2);
  return game.disk;
}

TEST(saving, survives_a_kill_at_any_point) {
  bool finished = false;
  for (int changes = 0; !finished; ++changes) {
    launch game(played_disk());
    game.disk.changes_until_crash = changes;
    const bool saved = game.save(3);
    // Each round allows one more change before the crash. The counter stays at zero or above only
    // if the save ended first, and then no crash point is left to try.
    finished = game.disk.changes_until_crash >= 0;

    game.disk.changes_until_crash.reset();
    launch next(game.disk);
    // The game must keep its word: 3 if it reported the save as done, otherwise the 2 from before.
    EXPECT_EQ(next.streak(), saved ? 3 : 2) << changes;
    EXPECT_TRUE(next.save(4));
    EXPECT_EQ(launch(next.disk).streak(), 4);
  }
}

TEST(saving, a_full_disk_or_a_read_only_folder_fails_the_save_and_leaves_the_files) {
  for (const auto trouble : {&memory_storage::full, &memory_storage::read_only}) {
    launch game(played_disk());
    game.disk.*trouble = true;
    EXPECT_FALSE(game.save(3));
    EXPECT_EQ(game.lines("save failed."), 1);
    EXPECT_EQ(game.lines("out of space on device"), game.disk.full ? 1 : 0);
    // Comparing the whole contents also catches an extra file that a failed save left behind.
    EXPECT_EQ(game.disk.contents, played_disk().contents);
    EXPECT_EQ(launch(game.disk).streak(), 2);

    game.disk.*trouble = false;
    EXPECT_TRUE(game.save(3));
  }
}

TEST(saving, a_damaged_file_is_set_aside_and_nothing_is_lost) {
  const memory_storage good = played_disk();
  const std::string& whole = good.contents.at(file);
  std::vector<std::string> damaged;
  for (std::size_t length = 0; length < whole.size(); length += 199) {
    damaged.push_back(whole.substr(0, length));
  }
  random_stream chance;
  for (int i = 0; i < 20; ++i) {
    // Even rounds spoil 64 bytes somewhere in a whole save. Odd rounds make a file of 64 random
    // bytes: its range of starting points is 0 to 0, so all the spaces are overwritten.
    std::string& noise = damaged.emplace_back(i % 2 == 0 ? whole : std::string(64, ' '));
    const auto from = noise.begin() + chance.between(0, static_cast<int>(noise.size()) - 64);
    std::generate_n(from, 64, [&] { return static_cast<char>(chance.next()); });
  }

  for (const std::string& bytes : damaged) {
    memory_storage disk = good;
    disk.contents[file] = bytes;
    launch game(disk);
    EXPECT_EQ(game.streak(), 2);
    EXPECT_EQ(launch(game.disk).streak(), 2) << "after quitting without a save";
    EXPECT_TRUE(game.save(3));
    EXPECT_TRUE(game.keeps_aside(bytes));
  }
}

TEST(saving, falls_back_to_the_save_before_when_both_copies_are_bad) {
  memory_storage disk = played_disk();
  const std::string latest = disk.contents[file];
  // The text breaks off inside a key, yet its streak of 3 can be read. Expecting 1 below proves
  // that a cut-off file is not used even in part.
  disk.contents[file] = "[save1]\nstreak=3\nbest_ti";
  disk.contents[file + ".copy"] = "";
  // With this name taken beforehand, setting the bad file aside must not write over what is
  // already there.
  disk.contents[file + ".aside1"] = "an earlier casualty";
  const launch game(disk);
  EXPECT_EQ(game.streak(), 1);
  EXPECT_TRUE(game.keeps_aside("[save1]\nstreak=3\nbest_ti"));
  EXPECT_TRUE(game.keeps_aside("an earlier casualty"));
}

// As if its permissions were wrong, or the disk failed to give it. It may hold the whole game, so
// it stays as it is, and so does every other file, until it can be read.
TEST(saving, a_file_that_cannot_be_read_is_never_moved_or_written_over) {
  const memory_storage played = played_disk();
  for (const std::vector<std::string>& unreadable :
       {std::vector<std::string>{file, file + ".copy", file + ".previous"},
        {file},
        {file + ".copy"},
        {file + ".previous"}}) {
    memory_storage disk = played;
    disk.unreadable.insert(unreadable.begin(), unreadable.end());
    launch game(disk);
    const bool none_read = unreadable.size() == 3;
    EXPECT_EQ(game.streak(), none_read ? 0 : 2) << unreadable[0];
    // One unreadable file is enough to refuse the save, even when the streak of 2 was loaded from
    // another.
    EXPECT_FALSE(game.save(3));
    EXPECT_TRUE(game.devices.log().mentions(unreadable.back() + ": unreadable"));
    EXPECT_EQ(game.disk.contents, played.contents);

    game.disk.unreadable.clear();
    // A game that could read nothing started from 0, so its 3 must not replace the stored 2. A
    // game that had loaded the 2 may go on to store 3.
    game.save(3);
    // Whatever was played meanwhile, the stored game is not lost.
    EXPECT_EQ(launch(game.disk).streak(), none_read ? 2 : 3);
  }
}

TEST(saving, a_game_that_another_copy_wrote_is_set_aside) {
  launch game(played_disk());
  // This is written after the launch has loaded its game, so the save itself has to notice that
  // the file has changed.
  game.disk.contents[file] = "written by another copy of the game";
  EXPECT_TRUE(game.save(3));
  EXPECT_TRUE(game.keeps_aside("written by another copy of the game"));
  EXPECT_EQ(launch(game.disk).streak(), 3);
}

TEST(saving, a_new_xbox_user_is_not_given_the_last_ones_game) {
  launch game(played_disk(), operating_system::xbox_one);
  globals(game.w).progress.edit().stars_list = {7};
  game.disk.contents.clear();  // his own, empty storage
  accounts(game.w).active_user = 2;
  // This only asks for the load. The streak of 2 is set before a frame runs, then the load finds
  // nothing and puts it back to 0, and that is what gets saved.
  load_game(game.w);
  EXPECT_TRUE(game.save(2));
  EXPECT_EQ(launch(game.disk).streak(), 0);
  EXPECT_TRUE(globals(game.w).progress->stars_list.empty());
  EXPECT_THAT(game.devices.xbox()->calls, testing::Contains("save_data_user 2"));
}

TEST(saving, requests_collapse_and_a_failure_ends_only_its_own_operation) {
  launch game(played_disk());
  game.disk.full = true;
  save_game(game.w);
  load_game(game.w);
  // Two saves and a load are waiting when the frames run. The save fails on the full disk, but the
  // load still goes ahead and replaces the 9 with the stored 2.
  EXPECT_FALSE(game.save(9));
  EXPECT_EQ(game.lines("saving..."), 1);
  EXPECT_EQ(game.streak(), 2);
}

TEST(saving, a_load_silences_what_the_player_switched_off) {
  launch game;
  globals(game.w).music_disabled = true;
  game.save(1);
  const launch next(game.disk);
  // Loading must also apply the setting to the sound: the theme falls silent while the ambience
  // keeps its full gain.
  EXPECT_EQ(next.w.audio.gain("snd_title_theme"_sound), 0);
  EXPECT_EQ(next.w.audio.gain("snd_cave_ambience"_sound), 1);
}

TEST(saving, quitting_finishes_running_and_pending_saves_on_a_real_disk) {
  const scratch_folder scratch;
  const std::string folder = scratch.path;
  {
    scripted_platform devices;
    devices.keep_files_in(folder);
    world w = start_up(test_rooms(), devices);
    devices.saves.work_in_background();
    save_game(w);
    devices.run_frame(w);
    globals(w).streak = 5;
    save_game(w);
    w.end_game();
  }
  scripted_platform devices;
  devices.keep_files_in(folder);
  const world w = start_up(test_rooms(), devices);
  // The 5 was set after the first save had been given its frame, so finding it here shows that the
  // pending save was carried out too.
  EXPECT_EQ(globals(w).streak, 5);
}

// One run of the game on a real folder: what it found there, and what it logged, having saved a
// new streak if it was given one.
struct run_on_disk {
  // The whole run happens in the constructor, so the files may be examined once the object exists.
  // The streak is read before a new one is set, and the log is copied because devices ends here.
  explicit run_on_disk(const fs::path& folder, std::optional<int> new_streak = {}) {
    scripted_platform devices;
    devices.keep_files_in(folder);
    world w = start_up(test_rooms(), devices);
    streak = globals(w).streak;
    if (new_streak) {
      globals(w).streak = *new_streak;
      save_game(w);
    }
    w.end_game();
    log = devices.log().lines;
  }

  bool mentions(const std::string& text) const {
    return std::ranges::any_of(
        log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  int streak = 0;
  std::vector<std::string> log;
};

// Binary mode keeps line ends and the closing NUL as they are on disk. A file that cannot be
// opened gives an empty string.
std::string bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool holds_aside(const fs::path& folder) {
  return std::ranges::any_of(fs::directory_iterator(folder), [](const fs::directory_entry& each) {
    return each.path().string().find(".aside") != std::string::npos;
  });
}

TEST(saving, a_save_that_an_ini_editor_rewrote_loads_and_is_saved_whole_again) {
  const scratch_folder scratch;
  const fs::path save = scratch.path / file;
  static_cast<void>(run_on_disk(scratch.path, 5));
  const std::string before = bytes_of(save);

  // The reader takes the text up to the NUL, as the game does. The writer leaves it out.
  const fs::path script = scratch.path / "edit.py";
  // The temporary stream closes at the end of this statement, so the script is complete before
  // Python reads it.
  std::ofstream(script) << "import configparser, sys\n"
                           "with open(sys.argv[1], encoding='utf-8') as file:\n"
                           "    text = file.read().split('\\0')[0]\n"
                           "save = configparser.ConfigParser()\n"
                           "save.read_string(text)\n"
                           "save['save1']['streak'] = '7'\n"
                           "with open(sys.argv[1], 'w', encoding='utf-8') as file:\n"
                           "    save.write(file)\n";
  ASSERT_EQ(std::system(("python3 " + script.string() + " " + save.string()).c_str()), 0);
  const std::string edited = bytes_of(save);
  ASSERT_EQ(edited.find('\0'), std::string::npos);
  ASSERT_NE(edited.find("\nstreak = 7\n"), std::string::npos);

  std::string expected = before;
  expected.replace(expected.find("streak=5"), 8, "streak=7");
  EXPECT_EQ(write_save(read_save(edited, {})), expected) << "every other value as it was";

  EXPECT_EQ(run_on_disk(scratch.path, 8).streak, 7);
  EXPECT_TRUE(bytes_of(save).ends_with('\0'));
  // The edited file counts as a good save, so it is kept byte for byte as the one before and is
  // not set aside.
  EXPECT_EQ(bytes_of(scratch.path / (file + ".previous")), edited);
  EXPECT_FALSE(holds_aside(scratch.path));
  EXPECT_EQ(run_on_disk(scratch.path).streak, 8);
}

TEST(saving, a_save_that_is_a_link_is_written_through_it) {
  const scratch_folder elsewhere;
  const scratch_folder scratch;
  const fs::path kept = elsewhere.path / file;
  static_cast<void>(run_on_disk(elsewhere.path, 4));
  fs::create_symlink(kept, scratch.path / file);

  EXPECT_EQ(run_on_disk(scratch.path, 6).streak, 4);
  // Had the first save put an ordinary file in place of the link, this run would still find 6, but
  // the folder elsewhere would have stayed at 4. The checks below tell the two apart.
  EXPECT_EQ(run_on_disk(scratch.path, 7).streak, 6);
  EXPECT_TRUE(fs::is_symlink(scratch.path / file));
  EXPECT_EQ(fs::read_symlink(scratch.path / file), kept);
  EXPECT_EQ(run_on_disk(elsewhere.path).streak, 7);
  EXPECT_FALSE(fs::exists(elsewhere.path / (file + ".new")));
  EXPECT_FALSE(fs::exists(scratch.path / (file + ".new")));
}

TEST(saving, a_save_that_the_disk_fails_to_give_is_left_as_it_is) {
  const scratch_folder scratch;
  fs::create_directory(scratch.path / file);  // reading it fails as a failing disk does

  const run_on_disk game(scratch.path, 3);
  EXPECT_EQ(game.streak, 0);
  EXPECT_TRUE(game.mentions("Is a directory"));
  EXPECT_TRUE(game.mentions("save failed"));
  EXPECT_TRUE(fs::is_directory(scratch.path / file));
  EXPECT_FALSE(holds_aside(scratch.path));
  EXPECT_FALSE(fs::exists(scratch.path / (file + ".copy")));
}

TEST(saving, a_console_is_told_the_slot_before_a_load_and_a_save) {
  launch game({}, operating_system::ps4);
  // The latest group replaces the one before it, so what the load announced is checked before the
  // save.
  EXPECT_EQ(game.disk.last_group.title, "Quorbel");
  EXPECT_EQ(game.disk.last_group.subtitle, "");
  game.save(1);
  EXPECT_EQ(game.disk.last_group.subtitle, "Save game file");
}

}  // namespace
}  // namespace quorbel
