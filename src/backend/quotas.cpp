#include "backend/quotas.h"

#include <algorithm>

namespace backend {
namespace {

constexpr int64_t kHour = 60 * 60;
constexpr int kHttpTooManyRequests = 429;

}  // namespace

Quotas::Use Quotas::UseOf(const Call& call) {
    const bool isSignUp = call.answer.value("result_code", 0) == static_cast<int>(Code::NewAccount);
    return {call.request.address, call.account, isSignUp, call.storedBytes, call.now};
}

std::vector<Quotas::Charge> Quotas::ChargesOf(const Use& use) {
    const auto bytes = static_cast<double>(use.storedBytes);
    std::vector<Charge> charges;
    if (!use.address.empty()) {
        if (use.isSignUp) charges.push_back({&signUps, use.address, limits.signUpsPerAddress, 1});
        if (bytes > 0) charges.push_back({&addressBytes, use.address, limits.storedBytesPerAddress, bytes});
    }
    if (bytes > 0 && use.account) {
        charges.push_back({&accountBytes, std::to_string(use.account), limits.storedBytesPerAccount, bytes});
    }
    std::erase_if(charges, [](const Charge& charge) { return charge.perHour <= 0; });
    return charges;
}

Quotas::Allowance& Quotas::Refill(const Charge& charge, int64_t now) {
    const auto full = static_cast<double>(charge.perHour);
    Allowance& allowance = charge.allowances->try_emplace(charge.key, Allowance{full, now}).first->second;
    const int64_t elapsed = std::max<int64_t>(now - allowance.asOf, 0);
    allowance.left = std::min(full, allowance.left + full * static_cast<double>(elapsed) / kHour);
    allowance.asOf = std::max(allowance.asOf, now);
    return allowance;
}

// An allowance that has had an hour to refill is as good as new, and needs no keeping.
void Quotas::ForgetFull(int64_t now) {
    if (now < lastForgotten + kHour) return;
    for (Allowances* allowances : {&signUps, &addressBytes, &accountBytes}) {
        std::erase_if(*allowances, [now](const auto& entry) { return entry.second.asOf + kHour <= now; });
    }
    lastForgotten = now;
}

void Quotas::Require(const Use& use) {
    const std::lock_guard lock(mutex);
    ForgetFull(use.now);
    for (const Charge& charge : ChargesOf(use)) {
        if (Refill(charge, use.now).left < charge.amount) throw Refusal{Code::BadRequest, {}, kHttpTooManyRequests};
    }
}

void Quotas::Spend(const Use& use) {
    const std::lock_guard lock(mutex);
    for (const Charge& charge : ChargesOf(use)) Refill(charge, use.now).left -= charge.amount;
}

}  // namespace backend
