// What a request's handler is given. It runs inside one transaction, and answers by filling `answer` or by throwing
// a `Refusal`.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/message.h"
#include "engine/core/json.h"

namespace backend {

using AccountId = int64_t;

struct Call {
    const Request& request;
    // Unix seconds.
    int64_t now = 0;
    // Whose token the request carried; 0 on the paths that take none.
    AccountId account = 0;
    Json answer = {{"result_code", Code::Ok}};
    // Members of the answer after those of `answer`, written as JSON text: long lists cost less so than as `Json`.
    std::string written;
    // What the request brings to be kept, counted against its sender's allowance.
    size_t storedBytes = 0;
    // What is to happen once the transaction has committed, and never if it does not.
    std::vector<std::function<void()>> onCommit;
    // The player's room connection is to be marked as heard from, in a transaction of its own after this one: a
    // serializable one that wrote it would fail its neighbours, who read rows beside it. A reading one may mark it
    // itself.
    bool isHeard = false;
    // Of a request that first tries a cheaper transaction: whether this is that try, which throws `NeedsMore` for
    // the request to run again in its full one.
    bool isCheapTry = false;
    // Whether what a request mostly finds may be checked as it goes (`Database::Expect`), in place of being asked
    // first. A check that fails runs the request again without.
    bool mayExpect = true;
};

struct NeedsMore {};

}  // namespace backend
