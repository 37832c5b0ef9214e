/*
 * Drives one search through the callbacks of the room client: connect, enter the lobby, join a
 * matching room or create one, publish the own snapshot and read the other player's. Two flags
 * track the halves of the swap, and TryLeaveRoom acts only when both are set, whichever comes
 * last. A connection made after the swap is closed again by OnConnected. OnDisconnected tells the
 * listeners and then clears the state for the next search.
 */
#include "ladder/league/rooms/room_match.h"

#include "app/sound_manager.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "online/network_manager.h"
#include "ui/popups/popup_util.h"

REGISTER_COMPONENT(RoomMatch);

namespace {

constexpr int kRoomSize = 2;
constexpr int kDisconnectTimeoutMs = 600'000;
// Lets the player's own properties reach the other device.
constexpr float kLeaveDelaySeconds = 0.5f;
// PlayerProperties writes the snapshot under this key and Meet reads it back, so both devices need
// the same one.
constexpr const char* kSnapshotKey = "pvpInfo";
struct RoomProperties {
    void Fields(FieldVisitor& field) {
        field("rank", rank);
        field("type", type);
    }

    std::string rank;
    std::string type;
};

struct PlayerProperties {
    void Fields(FieldVisitor& field) {
        field("rank", rank);
        field(kSnapshotKey, pvpInfo);
    }

    int rank = 0;
    std::string pvpInfo;
};

}  // namespace

void RoomMatch::StartMatch() { Connect(kDisconnectTimeoutMs); }

void RoomMatch::CancelMatch() {
    // The flag is set even without a connection; a second call returns here.
    if (std::exchange(cancelRequested, true) || !IsConnected()) return;
    Log::Debug("⛔ 매칭 취소 요청됨 (연결 해제)");
    Disconnect();
}

void RoomMatch::ResetState() {
    otherPvpInfo.reset();
    myInfoSent = opponentInfoReceived = cancelRequested = false;
}

void RoomMatch::TryLeaveRoom() {
    // The first player in a room gets here with nobody met and returns. The other player's
    // property change then calls this again.
    if (cancelRequested || !myInfoSent || !opponentInfoReceived) return;
    Log::Debug("✅ 정보 교환 완료 → 방 퇴장 예정");
    After(Seconds(kLeaveDelaySeconds), [this] { LeaveRoom(); });
}

void RoomMatch::OnConnected() {
    // The flag outlives the stay in the room, so it tells a return after the swap from the first
    // connection.
    if (opponentInfoReceived) return Disconnect();
    Log::Debug("Connected to the room service");
    onConnectedToServer.Raise();
    JoinLobby();
}

void RoomMatch::OnJoinedLobby() {
    Log::Debug("🔌 로비 입장 완료");
    onJoinedLobby.Raise();
    // A listener may have ended the search during the event, so the lobby is checked again.
    if (!IsInLobby()) return;
    cancelRequested = myInfoSent = opponentInfoReceived = false;
    JoinRandomRoom(WantedRoom(), kRoomSize);
}

void RoomMatch::OnJoinRandomFailed(int16_t code, const std::string& message) {
    onJoinRandomFailed.Raise(code, message);
    if (cancelRequested) return Log::Debug("🛑 방 생성 취소됨");
    // Uses the same properties as the failed search, so the next player who wants the same finds
    // this room.
    CreateRoom(WantedRoom(), kRoomSize);
}

void RoomMatch::OnJoinedRoom(const std::vector<RoomPlayer>& others) {
    onJoinRoom.Raise();
    if (cancelRequested) {
        Log::Debug("🛑 입장 직후 매칭 취소됨");
        return LeaveRoom();
    }
    Log::Debug("✅ 방 입장 성공");
    Publish(NetworkManager::Instance().NickName(), ToJson(PlayerProperties{ToInt(Grade), myPvpInfo.Serialize()}));
    myInfoSent = true;
    for (const RoomPlayer& other : others) Meet(other);
    TryLeaveRoom();
}

void RoomMatch::OnPlayerPropertiesChanged(const RoomPlayer& player) {
    Log::Debug("👤 상대 정보 수신: {}", player.nickname);
    onPlayerPropertiesUpdated.Raise(player);
    Meet(player);
    TryLeaveRoom();
}

void RoomMatch::OnLeftRoom() {
    Log::Debug("👋 방 퇴장 완료");
    onLeftRoom.Raise();
}

void RoomMatch::OnDisconnected(DisconnectCause cause) {
    Log::Debug("Disconnected from the room service: {}", NameOf(cause));
    // Listeners read otherPvpInfo during this event, so ResetState must stay behind it.
    onDisconnected.Raise(cause);
    if (!cancelRequested && !otherPvpInfo) {
        PopupUtil::Toast("UI_MatchingFailed");
        SoundManager::Instance().PlaySFX("combo_item");
    }
    ResetState();
}

std::string RoomMatch::WantedRoom() const { return ToJson(RoomProperties{std::string(NameOf(Grade)), MatchType}); }

// A snapshot that could not be played counts as none, so the search fails before anything is paid.
void RoomMatch::Meet(const RoomPlayer& opponent) {
    const ServerValue snapshot = opponent.properties[kSnapshotKey];
    // MatchType has to hold a number as text, since stoi throws if it finds none; "3" gives 3
    // rounds.
    if (snapshot.Exists()) otherPvpInfo = PvpInfo::Parse(snapshot.Text(), std::stoi(MatchType));
    opponentInfoReceived = true;
}
