/*
 * Runs the whole bake. The job makers list the work, run_jobs() does it in parallel through the
 * cache, and add_results() gathers the result folders into one output, joining the indexes on the
 * way. The plain folders are copied in last, and publish() is reached only if nothing before it
 * has thrown.
 */
#include "bake/bakery.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <set>

#include "bake/cache.h"
#include "bake/effects.h"
#include "bake/error.h"
#include "bake/music.h"
#include "bake/output.h"
#include "bake/parallel.h"
#include "bake/pictures.h"

namespace quorbel::bake {
namespace {

// Each gives the jobs for one kind of content. Those that cannot share their work out come first.
constexpr std::array job_makers = {effect_jobs, music_jobs, picture_jobs};

// The game reads these as they are written.
constexpr std::array copied_folders = {"rooms", "stages", "days", "themes"};

std::vector<job> jobs_for(const fs::path& content) {
  std::vector<job> jobs;
  for (const auto make_jobs : job_makers) {
    std::ranges::move(make_jobs(content), std::back_inserter(jobs));
  }
  return jobs;
}

std::vector<job_result> run_jobs(const std::vector<job>& jobs, const fs::path& cache) {
  std::vector<job_result> results(jobs.size());
  std::set<std::string> faults;  // a fault in a shared file is told once
  std::mutex faults_mutex;
  // Every job writes only its own slot of results, so just the set of faults needs the lock.
  // Catching inside the job lets the others carry on, so one bake reports all the faults, in
  // sorted order.
  parallel_for(jobs.size(), [&](std::size_t index) {
    try {
      results[index] = fetch_or_bake(jobs[index], cache);
    } catch (const std::exception& fault) {
      const std::scoped_lock lock(faults_mutex);
      faults.insert(fault.what());
    }
  });

  std::string report;
  for (const std::string& fault : faults) report += (report.empty() ? "" : "\n") + fault;
  if (!faults.empty()) throw error(report);
  return results;
}

void add_results(output& files, const std::vector<job_result>& results) {
  std::vector<std::string> sprite_indexes;
  std::string sound_index;
  for (const job_result& result : results) {
    for (const fs::path& file : list_files(result.folder)) {
      const fs::path name = file.lexically_relative(result.folder);
      // Several jobs may each write an index under the same name, so these are collected and
      // merged, while other files are linked under their path within the result folder.
      if (name == "sprites.index") {
        sprite_indexes.push_back(read_file(file));
      } else if (name == "sounds.index") {
        sound_index += read_file(file);
      } else {
        files.link(name, file);
      }
    }
  }
  files.write("sprites.index", join_sprite_indexes(sprite_indexes));
  files.write("sounds.index", sound_index);
}

}  // namespace

int bake_content(const fs::path& content, const fs::path& out, const fs::path& cache) {
  if (!fs::is_directory(content)) throw error(content, "there is no such folder");
  // The check for existence comes first because equivalent() fails on a missing path.
  if (fs::exists(out) && fs::equivalent(content, out)) throw error(out, "is the content itself");

  const std::vector<job_result> results = run_jobs(jobs_for(content), cache);
  output files;
  add_results(files, results);
  for (const char* folder : copied_folders) {
    for (const fs::path& file : list_files(content / folder)) {
      files.write(folder / file.lexically_relative(content / folder), read_file(file));
    }
  }
  files.publish(out);
  // Counts the results that were baked just now rather than found in the cache.
  return static_cast<int>(std::ranges::count_if(results, &job_result::is_fresh));
}

}  // namespace quorbel::bake
