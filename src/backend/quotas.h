// What one address and one account may take of the server over time: new accounts, and bytes brought to be kept.
// Each allowance refills steadily over an hour, so that real play never meets it and a script soon does. It is
// counted in this server's memory, so it holds on any store; servers that share a store count apart.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "backend/call.h"
#include "backend/config.h"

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

    explicit Quotas(const QuotaLimits& limits) : limits(limits) {}

    // After its handler: whether it made an account, and what it brought.
    static Use UseOf(const Call& call);
    // Refuses when the sender has no room left for it.
    void Require(const Use& use);
    // Counts what a committed call took.
    void Spend(const Use& use);

private:
    // How much is left, as of a moment.
    struct Allowance {
        double left = 0;
        int64_t asOf = 0;
    };
    using Allowances = std::map<std::string, Allowance>;
    struct Charge {
        Allowances* allowances;
        std::string key;
        int64_t perHour;
        double amount;
    };

    std::vector<Charge> ChargesOf(const Use& use);
    static Allowance& Refill(const Charge& charge, int64_t now);
    void ForgetFull(int64_t now);

    const QuotaLimits limits;
    std::mutex mutex;
    Allowances signUps;
    Allowances addressBytes;
    Allowances accountBytes;
    int64_t lastForgotten = 0;
};

}  // namespace backend
