#include "standins/local_sign_in.h"

#include "engine/io/configuration.h"
#include "standins/device_id.h"

namespace {

using Answer = std::optional<std::string>;

Future<Answer> Answered(Answer answer) {
    const Promise<Answer> promise;
    promise.Resolve(std::move(answer));
    return promise.GetFuture();
}

}  // namespace

std::unique_ptr<SignInService> SignInService::MakeDefault() { return std::make_unique<LocalSignIn>(); }

LocalSignIn::LocalSignIn() {
    const Settings& settings = Service<Configuration>();
    const std::string& answer = settings.Text("sign_in.answer");
    if (answer == "accept" || answer == "refuse" || answer == "silent") return;
    settings.Reject("sign_in.answer", "accept, refuse or silent");
}

Future<Answer> LocalSignIn::RequestAccessCode() {
    const Settings& settings = Service<Configuration>();
    const std::string& answer = settings.Text("sign_in.answer");
    if (answer == "silent") return Promise<Answer>().GetFuture();
    if (answer == "refuse") return Answered(std::nullopt);

    const std::string& chosenId = settings.Text("sign_in.account_id");
    return Answered(chosenId.empty() ? DeviceId() : chosenId);
}

Future<Answer> LocalSignIn::RequestUserId(const std::string& accessCode) { return Answered(accessCode); }
