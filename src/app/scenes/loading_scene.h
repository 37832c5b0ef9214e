// Performs every scene change. Loaded on top of the current scene, it covers the screen with a wipe, swaps the scenes
// underneath, hands the wipe to the new scene to leave over it, and unloads itself.
#pragma once

#include "app/scenes/loading_type.h"
#include "engine/scene/component.h"

class Camera;
class Canvas;
class Image;
struct UnitData;

class LoadingScene final : public Component {
public:
    static constexpr const char* GameSceneName = "GameScene";
    static constexpr const char* LoadingSceneName = "LoadingScene";

    // A scene change is running.
    static inline bool isLoading = false;

    void LoadScene(eLoadingType value);
    Routine LoadingAction(bool isIn);
    // Unloads every scene but this one.
    void UnloadSceneAsync();
    void UnloadLoadingScene();

    void Fields(FieldVisitor& field) override;

private:
    void OnStart() override;

    Routine ChangeScene();
    Routine LoadTarget();
    void OpenLobbyReturnPopups();

    Routine WipeIn();
    Routine WipeOut();
    void ShowSilhouettes();
    // Returns how far to the side the body is out of sight.
    float FitBodyToCanvas();

    Ref<Camera> Cam;
    Ref<Canvas> uiCanvase;
    eLoadingType LoadingType = eLoadingType::Max;
    Ref<Object> Obj_QuickWipe;
    Ref<Object> Obj_QuickWipeBody;
    Ref<Image> Img_Silhouette_Main;
    Ref<Image> Img_Silhouette_Sub;
    Ref<Object> CurLoadingObj;
    float loadingWaitingSec = 0.1f;
    const UnitData* ProfileData = nullptr;
};
