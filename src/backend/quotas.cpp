#include "backend/quotas.h"

namespace backend {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr int64_t kHour = 60 * 60 * kNanosecondsPerSecond;
constexpr int kHttpTooManyRequests = 429;

}  // namespace

Quotas::Use Quotas::UseOf(const Call& call) {
    const bool isSignUp = call.answer.value("result_code", 0) == static_cast<int>(Code::NewAccount);
    return {call.request.address, call.account, isSignUp, call.storedBytes, call.now};
}

void Quotas::Take(const Use& use) {
    const auto bytes = static_cast<int64_t>(use.storedBytes);
    if (!use.address.empty()) {
        if (use.isSignUp) Take(Kind::SignUps, use.address, limits.signUpsPerAddress, 1, use.now);
        if (bytes > 0) Take(Kind::AddressBytes, use.address, limits.storedBytesPerAddress, bytes, use.now);
    }
    if (bytes > 0 && use.account) {
        Take(Kind::AccountBytes, std::to_string(use.account), limits.storedBytesPerAccount, bytes, use.now);
    }
}

// An allowance is kept as the moment when it is whole again: each use moves that later by its share of the hour, and
// one that would move it more than an hour ahead is refused. A refusal undoes the move with the rest of the request.
void Quotas::Take(Kind kind, const std::string& holder, int64_t perHour, int64_t amount, int64_t now) {
    if (perHour <= 0) return;
    const auto share = static_cast<int64_t>(static_cast<__int128>(amount) * kHour / perHour);
    const int64_t from = now * kNanosecondsPerSecond;
    const int64_t wholeAt = *db.Integer(
        "INSERT INTO allowances VALUES (?, ?, ?) ON CONFLICT (kind, holder) DO UPDATE SET whole_at = CASE WHEN "
        "allowances.whole_at > ? THEN allowances.whole_at ELSE ? END + ? RETURNING whole_at",
        static_cast<int64_t>(kind), holder, from + share, from, from, share);
    if (wholeAt - from > kHour) throw Refusal{Code::BadRequest, {}, kHttpTooManyRequests};
}

void Quotas::ForgetWhole(int64_t now) {
    db.Run("DELETE FROM allowances WHERE whole_at <= ?", now * kNanosecondsPerSecond);
}

}  // namespace backend
