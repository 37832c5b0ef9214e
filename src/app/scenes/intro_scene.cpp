#include "app/scenes/intro_scene.h"

#include "app/game_manager.h"
#include "app/scenes/scene_names.h"
#include "app/time.h"
#include "data/gstring.h"
#include "engine/io/preferences.h"
#include "engine/render/warm_up.h"
#include "engine/scene/scenes.h"
#include "services/consent/consent_manager.h"
#include "services/promotion/more_manager.h"
#include "services/terms/agree_manager.h"

REGISTER_COMPONENT(IntroScene);

namespace {

constexpr float kSplashSeconds = 3;
// The emblem has grown in by then and holds still, so the long frames of compiling for the drawing go unseen.
constexpr float kStillSeconds = 0.7f;
constexpr const char* kAgreedKey = "isKrAgreeCheck_KT";
constexpr const char* kWantsMoreKey = "IsMore";
constexpr const char* kTermsTitle = "Pelmora";

// The gates are free functions because their scenes replace the intro, whose component is then gone.
void LoadTitle() { Service<Scenes>().Load(kTitleScene); }

void PassMoreGamesGate() {
    MoreManager& more = MoreManager::Instance();
    const bool isOffered = more.CheckMoreGame() && Service<Preferences>().GetInt(kWantsMoreKey, 1) == 1 &&
                           !GameManager::Instance().IsFirstPlay();
    if (!isOffered || !more.LoadMoreGameScene(LoadTitle, LoadMode::Alone)) LoadTitle();
}

void PassConsentGate() {
    ConsentManager::Instance().ShowPrivacyOptions([](bool succeeded) {
        Log::Debug("The consent check {}", succeeded ? "succeeded" : "failed");
        PassMoreGamesGate();
    });
}

bool HasAgreed() { return Service<Preferences>().GetInt(kAgreedKey) == 1; }

// A second tap on the accept button finds the agreement stored, and does not go on again.
void Agree() {
    if (HasAgreed()) return;
    Service<Preferences>().SetInt(kAgreedKey, 1);
    PassConsentGate();
}

void Disagree() { GameManager::Instance().KickOutGame(); }

void PassTermsGate() {
    if (HasAgreed() || !AgreeManager::Instance().IsAgreeSceneView()) return PassConsentGate();
    AgreeManager::Instance().LoadAgreeScene(Agree, Disagree, false, kTermsTitle, LoadMode::Alone);
}

}  // namespace

void IntroScene::OnStart() {
    // After a restart: the old scene had the rest of a frame in which to stop the clock again, as a pause menu does.
    Time::SetTimeScale(eTimeScaleType::Default);
    // The gates' screens come before start-up and need their texts.
    GString::InitGameLanguage();
    MoreManager::Instance().Init(GameManager::Instance().packageName);
    After(Seconds(kStillSeconds), [] { Service<WarmUp>().Request(); });
    After(Seconds(kSplashSeconds), PassTermsGate);
}
