/*
 * Stores each job and check with a digest of the code that added it, worked out once per calling
 * file and then looked up.
 */
#include "bake/pipeline/plan.h"

#include "bake/pipeline/code_digest.h"

namespace bake {

void Plan::Add(Job job, const char* callerFile) { jobs.push_back({std::move(job), DigestOfCaller(callerFile)}); }

void Plan::AddCheck(Check check, const char* callerFile) {
    checks.push_back({std::move(check), DigestOfCaller(callerFile)});
}

const std::string& Plan::DigestOfCaller(const char* callerFile) {
    // Leaves a known digest alone and shows by `isNew` whether this file still needs one.
    const auto [known, isNew] = codeDigests.try_emplace(callerFile);
    if (isNew) known->second = CodeDigest(callerFile);
    return known->second;
}

}  // namespace bake
