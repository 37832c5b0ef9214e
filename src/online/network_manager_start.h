// How the account manager's source files start an operation. Nothing else includes this.
#pragma once

#include "engine/core/log.h"
#include "online/network_manager.h"
#include "online/protocol/server_value.h"

template <class T>
Async<T> OrFailure(Async<T> operation, T failure) {
    try {
        co_return co_await operation;
    } catch (const RequestError& error) {
        Log::Warning("A request to the game server failed: {}", error.what());
    }
    co_return failure;
}

template <class T>
Future<T> NetworkManager::Start(Async<T> operation, T failure) {
    return StartTask(OrFailure(std::move(operation), std::move(failure)));
}
