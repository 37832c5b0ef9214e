// The terms scene: two agreements, both of which the accept button needs. The back key disagrees.
#include "engine/widgets/button.h"
#include "engine/widgets/input.h"
#include "services/terms/agree_manager.h"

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

    void agreeAll() { SetAgreed(true, true); }

    void SetAgreed(bool service, bool personal) {
        _agreeService = service;
        _agreePersonal = personal;
        _imgAgreeService->SetActive(service);
        _imgAgreePersonal->SetActive(personal);
        _btnAccept->SetInteractable(IsReady());
        _btnAccept->image->SetSprite(_btnCheck.at(IsReady() ? 1 : 0));
    }

    void CheckAgree() {
        if (IsReady()) AgreeManager::Instance().CdnDataSave();
    }

    bool IsReady() const { return _agreeService && _agreePersonal; }

    Ref<Button> btnService, btnPersonal, btnServicePolicy, btnPersonalPolicy, btnAgreeAll, _btnAccept;
    Ref<Object> _imgAgreeService, _imgAgreePersonal;
    std::vector<Sprite> _btnCheck;  // not ready, ready
    bool _agreeService = false;
    bool _agreePersonal = false;
};

REGISTER_COMPONENT(AgreeScene);
