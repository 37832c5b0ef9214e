// What one address and one account may take of the server over time: new accounts, and bytes brought to be kept.
// Each allowance refills steadily over an hour, so that real play never meets it and a script soon does. It is
// counted in the store, in the request's own transaction, so that servers that share a store count together and a
// request that fails or runs again takes nothing.
#pragma once

#include <cstdint>
#include <string>

#include "backend/call.h"
#include "backend/config.h"
#include "backend/storage/database.h"

namespace backend {

class Quotas {
public:
    // What a call takes. An empty address has no limit.
    struct Use {
        std::string address;
        AccountId account = 0;
        bool isSignUp = false;
        size_t storedBytes = 0;
        int64_t now = 0;
    };

    Quotas(Database& db, const QuotaLimits& limits) : db(db), limits(limits) {}

    // After its handler: whether it made an account, and what it brought.
    static Use UseOf(const Call& call);
    // Refuses when the sender has no room left for it.
    void Take(const Use& use);
    // An allowance that is whole again needs no keeping.
    void ForgetWhole(int64_t now);

private:
    enum class Kind { SignUps = 1, AddressBytes = 2, AccountBytes = 3 };

    void Take(Kind kind, const std::string& holder, int64_t perHour, int64_t amount, int64_t now);

    Database& db;
    const QuotaLimits& limits;
};

}  // namespace backend
