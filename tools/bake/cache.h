#pragma once

#include "bake/job.h"

namespace quorbel::bake {

struct job_result {
  fs::path folder;
  bool is_fresh = false;  // baked just now
};

// Finds the job's result in the cache, baking it first if it is not there. Any number of threads
// and processes may share a cache.
job_result fetch_or_bake(const job& work, const fs::path& cache);

}  // namespace quorbel::bake
