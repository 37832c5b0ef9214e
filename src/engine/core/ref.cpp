/*
 * Keeps the shared, counted record that tells references whether their target lives, made when
 * first asked for.
 */
#include "engine/core/ref.h"

#include "engine/core/error.h"

void Lifetime::Release() {
    if (--state->holders == 0) delete state;
}

const Lifetime& Tracked::Life() const {
    if (!life.state) life.state = new Lifetime::State;
    return life;
}

void Tracked::Renew() {
    if (!life.state) return;
    life.state->alive = false;
    life = {};
}

// Creates the record if needed, so references made later are empty too.
void Tracked::Expire() { Life().state->alive = false; }

void ThrowEmptyRef() { throw Error("followed a reference that is empty or whose target is gone"); }
