// Finds the opponent of a league series. Two players of one room grade who want the same number of rounds meet in a
// room, swap their team snapshots and disconnect; each then plays the series alone. So every search ends in
// `onDisconnected`, and it has succeeded when `otherPvpInfo` is set at that moment.
#pragma once

#include <optional>
#include <string>

#include "online/rooms/room_client.h"
#include "profile/pvp_info.h"

class RoomMatch final : public RoomClient {
public:
    // Set `Grade`, `MatchType` and `myPvpInfo` first.
    void StartMatch();
    // Ends the search without a message. A snapshot that has already arrived still counts.
    void CancelMatch();
    void ResetState();
    void TryLeaveRoom();
    void LeaveRoom() { Leave(); }

    bool MyInfoSent() const { return myInfoSent; }
    bool OpponentInfoReceived() const { return opponentInfoReceived; }
    bool CancelRequested() const { return cancelRequested; }

    eGrade Grade = eGrade::D;
    std::string MatchType = "3";  // the number of rounds
    PvpInfo myPvpInfo;
    std::optional<PvpInfo> otherPvpInfo;

    Event<> onConnectedToServer;
    Event<DisconnectCause> onDisconnected;
    Event<> onJoinedLobby;
    Event<int16_t, const std::string&> onJoinRandomFailed;
    Event<> onJoinRoom;
    Event<const RoomPlayer&> onPlayerPropertiesUpdated;
    Event<> onLeftRoom;

private:
    void OnConnected() override;
    void OnJoinedLobby() override;
    void OnJoinRandomFailed(int16_t code, const std::string& message) override;
    void OnJoinedRoom(const std::vector<RoomPlayer>& others) override;
    void OnPlayerPropertiesChanged(const RoomPlayer& player) override;
    void OnLeftRoom() override;
    void OnDisconnected(DisconnectCause cause) override;

    std::string WantedRoom() const;
    void Meet(const RoomPlayer& opponent);

    bool myInfoSent = false;
    bool opponentInfoReceived = false;  // another player was seen, with or without a snapshot
    bool cancelRequested = false;
};
