#include "online/network_manager.h"

#include "engine/io/device.h"
#include "engine/io/preferences.h"

namespace {

template <class T>
Future<T> LoggedOutAnswer(T answer) {
    const Promise<T> promise;
    promise.Resolve(answer);
    return promise.GetFuture();
}

}  // namespace

std::string NetworkManager::NickName() const { return Service<Preferences>().GetString("NickName"); }

std::string NetworkManager::Nation() const { return Service<Device>().Country(); }

Future<bool> NetworkManager::SaveUserInfoToServer(bool) { return LoggedOutAnswer(false); }

Future<int> NetworkManager::Leaderboard_Info(int) { return LoggedOutAnswer(-1); }

Future<bool> NetworkManager::Leaderboard_Save(int, int64_t, std::string, int) { return LoggedOutAnswer(false); }
