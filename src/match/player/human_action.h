// The vocabulary between a player and whoever steers it: the actions, sets of them, the requests that ask for one and
// the named parameters of one that plays. All are small values, so queuing and testing them never allocates.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "engine/core/enum_names.h"

namespace InGame {

NAMED_ENUM(eHumanAction, IDLE, SERVE_UNDER, MOVE, MOVE_STOP, RECEIVE, RECEIVE_STOP, RECEIVE_END, TOSS, TOSS_STOP,
           TOSS_END, SERVE_CHARGE, SERVE, SLIDING, BLOCKING_CHARGE, BLOCKING, JUMP, JUMP_PAINT_ATK, JUMP_SPIKE_ATK,
           JUMP_TOSS, Max);
inline constexpr int kHumanActionCount = ToInt(eHumanAction::Max);

// Spelt as the animation and emote conditions of the templates name them.
NAMED_ENUM(eActionParam, Delay, TouchDelay, ChargeTime, Force, movePosX, AccelerationX, AccelerationY, defenceLevel,
           Direction, Move, ReceiveStart, TossStart, isBack, JumpStart, Toss, Serve, Start, Max);

class ActionSet {
public:
    constexpr ActionSet() = default;
    constexpr ActionSet(std::initializer_list<eHumanAction> actions) {
        for (const eHumanAction action : actions) Add(action);
    }

    constexpr bool Contains(eHumanAction action) const { return (bits & Bit(action)) != 0; }
    constexpr bool ContainsAny(ActionSet other) const { return (bits & other.bits) != 0; }
    constexpr bool ContainsAll(ActionSet other) const { return (bits & other.bits) == other.bits; }
    constexpr int Count() const { return std::popcount(bits); }
    constexpr bool Empty() const { return bits == 0; }

    constexpr void Add(eHumanAction action) { bits |= Bit(action); }
    constexpr void Remove(eHumanAction action) { bits &= ~Bit(action); }
    constexpr ActionSet Without(ActionSet other) const {
        other.bits = bits & ~other.bits;
        return other;
    }

    bool operator==(const ActionSet&) const = default;

private:
    static constexpr std::uint32_t Bit(eHumanAction action) { return 1U << ToInt(action); }

    std::uint32_t bits = 0;
};

// While one of these plays, most requests are refused.
inline constexpr ActionSet kCommittedActions{
    eHumanAction::SERVE,          eHumanAction::BLOCKING,       eHumanAction::SLIDING,  eHumanAction::JUMP,
    eHumanAction::JUMP_PAINT_ATK, eHumanAction::JUMP_SPIKE_ATK, eHumanAction::JUMP_TOSS};

// What the numbers mean depends on the action: see `Human::AddStackAction`.
struct ActionRequest {
    static constexpr int kMaxValues = 2;

    eHumanAction action = eHumanAction::Max;
    std::array<float, kMaxValues> values{};  // 0 beyond `valueCount`
    int valueCount = 0;
};

// Numbers and flags by name. One that was never set reads as 0 or false.
class ActionParams {
public:
    bool Has(eActionParam key) const { return (present >> ToInt(key) & 1U) != 0; }
    float Number(eActionParam key) const { return values[ToInt(key)]; }
    bool Flag(eActionParam key) const { return Number(key) != 0; }

    ActionParams& Set(eActionParam key, float value) {
        values[ToInt(key)] = value;
        present |= 1U << ToInt(key);
        return *this;
    }
    ActionParams& SetFlag(eActionParam key, bool value) { return Set(key, value ? 1 : 0); }
    void Add(eActionParam key, float amount) { Set(key, Number(key) + amount); }

private:
    std::array<float, ToInt(eActionParam::Max)> values{};
    std::uint32_t present = 0;
};

}  // namespace InGame
