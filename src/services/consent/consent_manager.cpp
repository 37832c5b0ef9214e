/*
 * Settles the consent question through two routes that run side by side: `Ask` starts an update
 * and also answers at once if the known status allows it. Both end in `Callback`, where
 * `mComplete` lets only the first answer through. A required form is shown only if no answer has
 * gone out yet.
 */
#include "services/consent/consent_manager.h"

#include "engine/io/preferences.h"

namespace {
constexpr const char* kThisDevice = "this-device";
}

void ConsentManager::ShowPrivacyOptionsTest(Answer callback, bool reset, std::string deviceId) {
    if (reset) Service<ConsentService>().Forget();
    Ask(std::move(callback), {.testDeviceInEea = deviceId.empty() ? kThisDevice : std::move(deviceId)});
}

void ConsentManager::Ask(Answer callback, ConsentRequest request) {
    mCallback = std::move(callback);
    mComplete = false;
    mLoad = false;
    StartRoutine(Update(std::move(request)));

    const ConsentService& service = Service<ConsentService>();
    if (service.Status() == ConsentStatus::NotRequired) Callback(true, false);
    if (service.Status() == ConsentStatus::Obtained && service.CanRequestAds()) Callback(true, true);
}

Routine ConsentManager::Update(ConsentRequest request) {
    ConsentService& service = Service<ConsentService>();
    const bool isUpdated = co_await service.Update(request);
    // A failed update is treated as undetermined, so it answers false whatever status the service
    // still holds.
    switch (isUpdated ? service.Status() : ConsentStatus::Undetermined) {
        case ConsentStatus::Undetermined: Callback(false, false); break;
        case ConsentStatus::NotRequired: Callback(true, false); break;
        case ConsentStatus::Obtained: Callback(true, true); break;
        case ConsentStatus::Required:
            if (!mComplete) Show([this](bool wasShown) { Callback(wasShown, wasShown); });
            break;
    }
}

void ConsentManager::Show(Answer callback) {
    if (!mLoad) StartRoutine(ShowForm(std::move(callback)));
}

Routine ConsentManager::ShowForm(Answer onDismissed) {
    mLoad = true;
    const bool wasShown = co_await Service<ConsentService>().ShowForm();
    // Cleared before the answer, so that its receiver can open the form again.
    mLoad = false;
    if (onDismissed) onDismissed(wasShown);
}

void ConsentManager::Callback(bool result, bool eu) {
    // Set ahead of the check, so an update that ends after the early answer still corrects the
    // flag.
    isEU = eu;
    if (std::exchange(mComplete, true)) return;
    // The stored callback is emptied before it runs, so it may start a new request without having
    // that one's callback wiped.
    if (const Answer answer = std::exchange(mCallback, {})) answer(result);
}

void ConsentManager::GetTcfString(std::function<void(const std::string&)> callback) {
    tcfCallback = std::move(callback);
    TcfCallback(Service<Preferences>().GetString(ConsentService::kPurposesKey));
}

void ConsentManager::TcfCallback(const std::string& purposes) {
    if (const auto answer = std::exchange(tcfCallback, {})) answer(purposes);
}
