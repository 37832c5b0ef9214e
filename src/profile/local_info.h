// The settings that belong to the device and never travel with the profile.
// The game manager owns the one instance; every setter saves it at once.
#pragma once

#include "engine/core/date_time.h"

class FieldVisitor;

class LocalInfo {
public:
    static constexpr const char* kPreferencesKey = "LocalInfo";

    // The values of `controll`.
    static constexpr int kControllAuto = 0;
    static constexpr int kControllManual = 1;
    static constexpr int kControllAi = 2;

    // The stored settings, or the defaults when there are none or they are damaged; applies the sound switch.
    static LocalInfo Load();
    static void Save(const LocalInfo& localInfo);
    void Save() const { Save(*this); }
    // Applies the sound switch.
    void Init() const;

    bool isSound() const { return sound; }
    int controll() const { return controlMode; }
    // A stage has been won under manual control.
    bool isManualModeClear() const { return manualModeClear; }
    // Server time minus device time.
    TimeSpan timeSpanServerUnbiased() const { return serverOffset; }
    bool isGuideMode() const { return guideMode; }
    // The lobby's control guide is still due.
    bool isFirstLobby() const { return firstLobby; }

    void SetSound(bool isOn);
    void SetControll(int mode);
    void SetManualModeClear(bool isClear);
    void SetTimespanServerUnbiased(TimeSpan offset);
    void SetIsGuideMode(bool isOn);
    void SetFirstLobby(bool isDue);

    void Fields(FieldVisitor& field);

private:
    bool sound = true;
    int controlMode = kControllAuto;
    bool manualModeClear = false;
    TimeSpan serverOffset;
    bool guideMode = true;
    bool firstLobby = true;
};
