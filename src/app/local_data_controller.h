// Device settings that are kept in single preference keys. Every property reads or writes the store at once;
// the fields are read by `Init` and changed through `SaveKey`.
#pragma once

#include <string>
#include <string_view>

#include "app/time.h"
#include "engine/core/date_time.h"

class LocalDataController {
public:
    void Init();
    // Throws, storing nothing, for a value that does not suit the key. An unknown key is ignored.
    void SaveKey(std::string_view Key, std::string_view Value);

    bool IsFirstPlay() const;

    bool IsKrAgreeCheck() const;
    void SetIsKrAgreeCheck(bool value);

    // The token is a secret: it is never logged, and only the file's owner can read the preferences.
    std::string UserToken() const { return Text("UserToken"); }
    void SetUserToken(std::string_view value) { SetText("UserToken", value); }
    std::string AccountID() const { return Text("AccontID"); }
    void SetAccountID(std::string_view value) { SetText("AccontID", value); }
    std::string Platform() const { return Text("Platform"); }
    void SetPlatform(std::string_view value) { SetText("Platform", value); }
    std::string NickName() const { return Text("NickName"); }
    void SetNickName(std::string_view value) { SetText("NickName", value); }

    TimeSpan ServerUnbiasedTimespan() const;
    void SetServerUnbiasedTimespan(TimeSpan value);

    bool IsOpenningScenario = false;
    bool IsWearingStageUniform = false;
    bool IsPreferences_BG = true;
    bool IsPreferences_SFX = true;
    bool IsPreferences_VOC = true;
    bool IsPreferences_Vibe = true;
    eInGameSpeedTimeScaleType InGameTimeScaleType = eInGameSpeedTimeScaleType::Max;

private:
    static std::string Text(std::string_view key);
    static void SetText(std::string_view key, std::string_view value);
};
