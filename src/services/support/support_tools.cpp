/*
 * Answers from the device's settings and hands links to other apps, with page addresses taken from
 * the configuration.
 */
#include "services/support/support_tools.h"

#include "engine/core/strings.h"
#include "engine/io/configuration.h"
#include "engine/io/device.h"
#include "services/support/app_launcher.h"

std::string SupportTools::GetNationalCode() { return Service<Device>().Country(); }

std::string SupportTools::GetLanguageCode() { return Service<Device>().Locale(); }

void SupportTools::Share(const std::string& title, const std::string& packageName) {
    // The title goes out as the subject and the web address as the text, which is empty when no
    // store is configured.
    Service<AppLauncher>().Share("Share via", title, StorePageAddress(packageName));
}

void SupportTools::OpenSocialPage() { Service<AppLauncher>().Browse(Service<Configuration>().Text("pages.social")); }

std::string SupportTools::StorePageAddress(const std::string& packageName) {
    // A setting that ends in "id={0}" gives "id=org.example.golf" for that package.
    return ReplaceAll(Service<Configuration>().Text("pages.store"), "{0}", packageName);
}
