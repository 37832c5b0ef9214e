// Owns the one profile and moves it to and from the preferences.
// The cloud save may replace the profile at any wait, so ask for it afresh instead of keeping a reference.
#pragma once

#include <memory>

class UserInfo;

class UserDataController {
public:
    static constexpr const char* kPreferencesKey = "UserInfo_New";
    static constexpr const char* kStartedOverKey = "UserInfo_New_StartedOver";

    UserDataController();
    ~UserDataController();

    // There is a profile from `Load` on; asking for it earlier is an error.
    bool HasUserInfo() const { return _userInfo != nullptr; }
    UserInfo& userInfo() const;
    void SetUserInfo(std::unique_ptr<UserInfo> profile);

    // The stored profile, or else a new one, which is not stored until the first save.
    void Load();
    // False when nothing usable is stored. A damaged text is kept under a backup key.
    bool Read();
    void Allocate();

    // Stamps the profile with the game clock and writes it.
    void Save();
    void Write() const;
    // Deletes the stored profile, for good: whatever still saves before the game restarts or quits writes nothing.
    void Discard();

    // When no copy of the stored profile could be read, the profile starts over. The player is told once, and the
    // cloud's copy is offered rather than weighed against this one, until either copy has been chosen.
    bool HasStartedOver() const;
    // True once, until `MarkToldOfStartOver`.
    bool IsStartOverUntold() const;
    void MarkToldOfStartOver();
    void EndStartOver();

    // The stored form has never needed rearranging.
    void Organization() {}

private:
    std::unique_ptr<UserInfo> _userInfo;
    bool isDiscarded = false;
    bool isUnreadable = false;
};
