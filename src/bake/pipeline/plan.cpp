#include "bake/pipeline/plan.h"

#include "bake/pipeline/code_digest.h"

namespace bake {

void Plan::Add(Job job, std::source_location caller) { jobs.push_back({std::move(job), DigestOfCaller(caller)}); }

void Plan::AddCheck(Check check, std::source_location caller) {
    checks.push_back({std::move(check), DigestOfCaller(caller)});
}

const std::string& Plan::DigestOfCaller(const std::source_location& caller) {
    const auto [known, isNew] = codeDigests.try_emplace(caller.file_name());
    if (isNew) known->second = CodeDigest(caller.file_name());
    return known->second;
}

}  // namespace bake
