// The terms scene: two agreements, both of which the accept button needs. The back key disagrees.
#include "engine/io/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input.h"
#include "services/terms/agree_manager.h"

// The two optional agreements of "AgreeNotificationScene": to notifications, and to getting them at night as well.
class AgreeNotifications final : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("btnNotification", btnNotification);
        field("btnNight", btnNight);
        field("_imgAgreeNotification", _imgAgreeNotification);
        field("_imgAgreeNight", _imgAgreeNight);
    }

    // The two images are the only record of the choice: no flag is kept beside them, and both the
    // buttons and Store read it back from whether each image is active.
    void SetAgreed(bool byDay, bool atNight) {
        _imgAgreeNotification->SetActive(byDay);
        _imgAgreeNight->SetActive(atNight);
    }

    void Store() const {
        Service<Preferences>().SetInt("TQL_AGREE_NOTIFICATION", _imgAgreeNotification->Active());
        Service<Preferences>().SetInt("TQL_AGREE_NIGHT_NOTIFICATION", _imgAgreeNight->Active());
    }

private:
    void OnStart() override {
        // Night goes off whichever way this turns, so night is never agreed without day. With both
        // agreed, a press gives neither; the next press gives day alone.
        btnNotification->onClick.Add(this, [this] { SetAgreed(!_imgAgreeNotification->Active(), false); });
        // Agreeing to the night takes the day along: from neither, one press gives both. A second
        // press drops the night and keeps the day.
        btnNight->onClick.Add(this, [this] { SetAgreed(true, !_imgAgreeNight->Active()); });
        SetAgreed(false, false);
    }

    Ref<Button> btnNotification, btnNight;
    Ref<Object> _imgAgreeNotification, _imgAgreeNight;
};

class AgreeScene final : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("btnService", btnService);
        field("btnPersonal", btnPersonal);
        field("btnServicePolicy", btnServicePolicy);
        field("btnPersonalPolicy", btnPersonalPolicy);
        field("btnAgreeAll", btnAgreeAll);
        field("_imgAgreeService", _imgAgreeService);
        field("_imgAgreePersonal", _imgAgreePersonal);
        field("_btnCheck", _btnCheck);
        field("_btnAccept", _btnAccept);
    }

private:
    void OnStart() override {
        // Each of these two flips its own agreement and passes the other as it stands.
        btnService->onClick.Add(this, [this] { SetAgreed(!_agreeService, _agreePersonal); });
        btnPersonal->onClick.Add(this, [this] { SetAgreed(_agreeService, !_agreePersonal); });
        btnServicePolicy->onClick.Add(this, [] { AgreeManager::Instance().clickServicePolicy(); });
        btnPersonalPolicy->onClick.Add(this, [] { AgreeManager::Instance().clickPersonalPolicy(); });
        btnAgreeAll->onClick.Add(this, &AgreeScene::agreeAll);
        _btnAccept->onClick.Add(this, &AgreeScene::CheckAgree);
        SetAgreed(false, false);
    }

    void OnFrame() override {
        if (Service<Input>().KeyDown(Key::Escape)) AgreeManager::Instance().Disagree();
    }

    // Sets and never toggles, so a second press changes nothing. It doesn't accept either: that
    // still takes the accept button. Without an AgreeNotifications to be found, just the two
    // required agreements are set.
    void agreeAll() {
        SetAgreed(true, true);
        if (const auto notifications = Get<AgreeNotifications>()) notifications->SetAgreed(true, true);
    }

    // Every change of the two flags comes through here, which keeps the images and the accept
    // button in step with them. The flags are assigned first because IsReady reads them below.
    void SetAgreed(bool service, bool personal) {
        _agreeService = service;
        _agreePersonal = personal;
        _imgAgreeService->SetActive(service);
        _imgAgreePersonal->SetActive(personal);
        _btnAccept->SetInteractable(IsReady());
        // Needs two sprites in the list, as `at` throws on a missing one. Service alone gives
        // index 0, both agreements give 1.
        _btnAccept->image->SetSprite(_btnCheck.at(IsReady() ? 1 : 0));
    }

    void CheckAgree() {
        if (!IsReady()) return;
        // The optional choices don't hold up acceptance; they are stored as they stand, refusals
        // included, before the manager carries on.
        if (const auto notifications = Get<AgreeNotifications>()) notifications->Store();
        AgreeManager::Instance().CdnDataSave();
    }

    bool IsReady() const { return _agreeService && _agreePersonal; }

    Ref<Button> btnService, btnPersonal, btnServicePolicy, btnPersonalPolicy, btnAgreeAll, _btnAccept;
    Ref<Object> _imgAgreeService, _imgAgreePersonal;
    std::vector<Sprite> _btnCheck;  // not ready, ready
    bool _agreeService = false;
    bool _agreePersonal = false;
};

REGISTER_COMPONENT(AgreeNotifications);
REGISTER_COMPONENT(AgreeScene);
