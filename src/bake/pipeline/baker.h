// Carries out a plan: runs the jobs whose inputs have changed, in parallel, removes the files that no job makes
// any more, and then runs the checks. A ledger in the resources folder records what was made from what.
#pragma once

#include "bake/pipeline/cache.h"
#include "bake/pipeline/plan.h"

namespace bake {

struct Report {
    int baked = 0;
    int reused = 0;
    std::vector<std::string> errors;
};

// A job that fails leaves its earlier files in place and does not stop the others.
Report Bake(const Plan& plan, const Path& resources, const Cache& cache);

}  // namespace bake
