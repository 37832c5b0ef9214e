// What the game hands over to other apps on the device: the store, the browser and the share sheet.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/system.h"

class AppLauncher : public System {
public:
    // Followed by a package id, this is the address of an app's page in the store app.
    static constexpr const char* kStoreAppPage = "market://details?id=";

    // The local stand-in.
    static std::unique_ptr<AppLauncher> MakeDefault();

    // False when no app takes this kind of address.
    virtual bool View(const std::string& address) = 0;
    virtual void Browse(const std::string& address) = 0;
    virtual void Share(const std::string& chooserTitle, const std::string& subject, const std::string& text) = 0;
    virtual bool IsInstalled(const std::string& packageName) const = 0;
};
