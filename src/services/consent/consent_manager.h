// Asks once, at the first scene, for the privacy consent of a player who must be asked, and learns on the way whether
// this is such a player. The settings can open the form again.
#pragma once

#include <functional>
#include <string>

#include "services/consent/consent_service.h"
#include "services/persistent_manager.h"

class ConsentManager final : public PersistentManager<ConsentManager> {
public:
    using Answer = std::function<void(bool succeeded)>;

    // Answers once: at once when the status is already settled, else after the update or the form.
    void ShowPrivacyOptions(Answer callback) { Ask(std::move(callback), {}); }
    // The same, as if the device were in the EEA.
    void ShowPrivacyOptionsTest(Answer callback, bool reset, std::string deviceId = {});
    // Shows the form again. While one is loading or shown, this does nothing and never answers.
    void Show(Answer callback);

    // The consent to each purpose as a row of "0" and "1"; empty when there is none.
    void GetTcfString(std::function<void(const std::string&)> callback);

    bool isEU = false;

private:
    void Ask(Answer callback, ConsentRequest request);
    Routine Update(ConsentRequest request);
    Routine ShowForm(Answer onDismissed);
    void Callback(bool result, bool eu);
    void TcfCallback(const std::string& purposes);

    Answer mCallback;
    bool mComplete = false;
    bool mLoad = false;
    std::function<void(const std::string&)> tcfCallback;
};
