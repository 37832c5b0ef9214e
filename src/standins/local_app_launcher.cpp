// Stands in for a phone's other apps with the desktop's: store pages open in the browser, and sharing writes a mail.
// Where the settings name no page, a short notice says so.
#include "engine/io/device.h"
#include "engine/io/http_message.h"
#include "services/support/app_launcher.h"
#include "services/support/support_tools.h"
#include "standins/overlay.h"

namespace {

class LocalAppLauncher final : public AppLauncher {
public:
    bool View(const std::string& address) override {
        const std::string_view storePage = kStoreAppPage;
        if (!address.starts_with(storePage)) return false;
        Browse(SupportTools::StorePageAddress(address.substr(storePage.size())));
        return true;
    }

    void Browse(const std::string& address) override {
        if (address.empty()) return ShowNoPage();
        Service<Device>().OpenAddress(address);
    }

    void Share(const std::string& /*chooserTitle*/, const std::string& subject, const std::string& text) override {
        if (text.empty()) return ShowNoPage();
        Browse("mailto:?" + UrlEncode({{"subject", subject}, {"body", text}}));
    }

    bool IsInstalled(const std::string& /*packageName*/) const override { return false; }

private:
    void ShowNoPage() {
        if (notice) notice->Destroy();
        notice = &OpenOverlay("NoPageNotice");
    }

    Ref<Object> notice;
};

}  // namespace

std::unique_ptr<AppLauncher> AppLauncher::MakeDefault() { return std::make_unique<LocalAppLauncher>(); }
