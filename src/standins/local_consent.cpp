// Stands in for the consent service. Nobody is asked unless the settings under [consent] place the player in the EU;
// the answer to its small form is kept in the preferences.
#include "engine/io/configuration.h"
#include "engine/io/preferences.h"
#include "engine/widgets/button.h"
#include "services/consent/consent_service.h"
#include "standins/overlay.h"

namespace {

constexpr size_t kPurposeCount = 11;

bool Switch(std::string_view key) { return Service<Configuration>().Flag(key); }

// Good for one answer: whoever opens the form waits on `Choice`, and the first press resolves it
// and closes the form.
class ConsentForm final : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("btnConsent", btnConsent);
        field("btnRefuse", btnRefuse);
    }

    Future<bool> Choice() const { return choice.GetFuture(); }

private:
    void OnCreate() override {
        btnConsent->onClick.Add(this, [this] { Choose(true); });
        btnRefuse->onClick.Add(this, [this] { Choose(false); });
    }

    void Choose(bool consents) {
        // The promise is a member of this component, so it is resolved before the owner is
        // destroyed.
        choice.Resolve(consents);
        Owner().Destroy();
    }

    Ref<Button> btnConsent, btnRefuse;
    Promise<bool> choice;
};

REGISTER_COMPONENT(ConsentForm);

class LocalConsent final : public ConsentService {
public:
    // The order matters: a failing update hides even a stored answer, and outside the EU a stored
    // answer is not looked at. Only the key's presence counts, so a refusal is Obtained just as a
    // consent is.
    ConsentStatus Status() const override {
        if (Switch("consent.fail_update")) return ConsentStatus::Undetermined;
        if (!isTestedInEea && !Switch("consent.in_eu")) return ConsentStatus::NotRequired;
        return Service<Preferences>().HasKey(kPurposesKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
    }

    bool CanRequestAds() const override {
        return Status() == ConsentStatus::NotRequired || Status() == ConsentStatus::Obtained;
    }

    void Forget() override { Service<Preferences>().DeleteKey(kPurposesKey); }

    Async<bool> Update(ConsentRequest request) override {
        // Set before the wait, and kept even if the update then fails. Whether the request names a
        // test setting counts, not which value it has.
        isTestedInEea = request.testDeviceInEea.has_value();
        co_await NextFrame();
        const bool fails = Switch("consent.fail_update");
        if (fails) Log::Warning("The consent status could not be updated");
        co_return !fails;
    }

    Async<bool> ShowForm() override {
        co_await NextFrame();
        if (Switch("consent.fail_form")) {
            Log::Warning("The consent form could not be loaded");
            co_return false;
        }
        const Future<bool> choice = OpenOverlay("ConsentForm").Get<ConsentForm>()->Choice();
        const bool consents = co_await choice;
        // One yes or no covers every purpose: consent is stored as eleven ones, refusal as eleven
        // zeros.
        Service<Preferences>().SetString(kPurposesKey, std::string(kPurposeCount, consents ? '1' : '0'));
        // True means that the form was shown and answered, not that the player agreed.
        co_return true;
    }

private:
    bool isTestedInEea = false;
};

}  // namespace

std::unique_ptr<ConsentService> ConsentService::MakeDefault() { return std::make_unique<LocalConsent>(); }
