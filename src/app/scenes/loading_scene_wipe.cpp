/*
 * Covers the old scene with a body that slides in from positive x, and later uncovers the new one
 * by sliding that body on to negative x. WipeIn picks a unit and keeps it in ProfileData, from
 * which ShowSilhouettes and WipeOut take their places, so WipeIn has to run first. The motion
 * itself is left to tweens on the objects: WipeIn waits for the slide to end, while WipeOut
 * returns with it still running.
 */
#include "app/scenes/loading_scene.h"
#include "app/sound_manager.h"
#include "data/data_manager_qd.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/widgets/image.h"
#include "ui/display/timers.h"
#include "ui/tweens/alpha_tweens.h"
#include "ui/tweens/rect_tweens.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
// The body's ragged edges reach this far beyond it.
constexpr float kEdgeWidth = 512;

// Where the second silhouette stands, from the first.
constexpr float kEchoParked = -275;
constexpr float kEchoEntering = -100;
constexpr float kEchoResting = -30;
constexpr float kEchoGone = 275;

constexpr float kEchoFadeInSeconds = 0.25f;
constexpr float kEchoFadeOutSeconds = 1;
constexpr float kEchoLeaveSeconds = 0.75f;

// The two exclusions are positions in the table, not ids, so a row inserted before them changes
// which units are left out. WipeIn keeps the address of the result for WipeOut, so the table must
// stay loaded between the two.
const UnitData& PickWipeUnit() {
    const Table<UnitData>& units = DataManagerQD::GetTable<UnitData>();
    std::vector<int> positions;
    for (int position = 0; position < units.Count(); ++position) {
        if (position != 12 && position != 20) positions.push_back(position);
    }
    return units.At(SharedRandom().Pick(positions));
}

Vec2 PlaceOf(const UnitData& unit, float shift = 0) { return {unit.InEnd_X + shift, unit.InEnd_Y}; }

// The object must already carry the tween. It is off while its ends and length are replaced, so a
// run still under way does not go on with a mix of old and new values.
void Slide(Object& object, Vec2 from, Vec2 to, float seconds) {
    TweenRectPos& tween = *object.Get<TweenRectPos>();
    tween.SetEnabled(false);
    tween.from = from;
    tween.to = to;
    tween.duration = seconds;
    tween.SetEnabled(true);
}

void Fade(Object& object, bool out, float seconds) {
    TweenAlpha_Canvas& tween = *object.Get<TweenAlpha_Canvas>();
    tween.SetEnabled(false);
    // One tween serves both directions: run in reverse, the fade-in becomes the fade-out.
    tween.isRevers = out;
    tween.duration = seconds;
    tween.SetEnabled(true);
}

}  // namespace

Routine LoadingScene::WipeIn() {
    SoundManager::Instance().PlaySFX("moving_objects_in");
    const Vec2 outOfSight{FitBodyToCanvas(), 0};
    ProfileData = &PickWipeUnit();
    ShowSilhouettes();

    Object& echo = Img_Silhouette_Sub->Owner();
    Fade(echo, false, kEchoFadeInSeconds);
    // The slide brings its own start, so the echo does not set out from its parked place. With
    // InEnd_X at 40 it moves from -60 to 10.
    Slide(echo, PlaceOf(*ProfileData, kEchoEntering), PlaceOf(*ProfileData, kEchoResting), kSlideSeconds);

    CurLoadingObj->SetActive(true);
    Obj_QuickWipeBody->SetAnchoredPosition(outOfSight);
    Slide(*Obj_QuickWipeBody, outOfSight, {}, kSlideSeconds);
    co_await Seconds(kSlideSeconds);
    co_await NextFrame();
}

Routine LoadingScene::WipeOut() {
    SoundManager::Instance().PlaySFX("moving_objects_out");
    // Moved to the interface's Loading parent before this scene's own camera and canvas are
    // switched off below, so that the body is still there to slide away.
    CurLoadingObj->SetParent(UIManager::Instance().Loading);
    CurLoadingObj->SetScale({1, 1});
    CurLoadingObj->SetOffsets({}, {});
    const Vec2 outOfSight{-FitBodyToCanvas(), 0};
    Cam->Owner().SetActive(false);
    uiCanvase->Owner().SetActive(false);
    co_await NextFrame();

    Object& echo = Img_Silhouette_Sub->Owner();
    Fade(echo, true, kEchoFadeOutSeconds);
    Slide(echo, PlaceOf(*ProfileData, kEchoResting), PlaceOf(*ProfileData, kEchoGone), kEchoLeaveSeconds);
    Slide(*Obj_QuickWipeBody, {}, outOfSight, kSlideSeconds);
    CurLoadingObj->Add<SelfDestroy>()->LifeTime = kSlideSeconds;
    co_await NextFrame();
}

void LoadingScene::ShowSilhouettes() {
    const Sprite illustration = Sprite::Find("Texture/Unit/Illust/" + ProfileData->Illust);
    for (const auto& [image, shift] :
         {std::pair(Img_Silhouette_Main, 0.0f), std::pair(Img_Silhouette_Sub, kEchoParked)}) {
        image->SetSprite(illustration);
        image->Owner().SetSize({ProfileData->InEnd_W, ProfileData->InEnd_H});
        image->Owner().SetAnchoredPosition(PlaceOf(*ProfileData, shift));
    }
}

// Resizes the body and returns how far aside it must stand to be out of sight, ragged edge
// included: 1280 + 512 = 1792 on a canvas 1280 wide. WipeIn uses the distance as it is, WipeOut
// negated.
float LoadingScene::FitBodyToCanvas() {
    // A scene that is still starting up has bound no root canvas; this scene's own has the same size.
    const Ref<Canvas> root = UIManager::Instance().GetCanvas(UI::Root);
    const Vec2 size = (root ? root : uiCanvase)->Owner().Size();
    Obj_QuickWipeBody->SetSize(size);
    return size.x + kEdgeWidth;
}
