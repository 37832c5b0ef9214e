/*
 * Hands its object to the scene service as soon as it is created.
 */
#include "ui/scene_support/dont_destroy_obj.h"

#include "engine/scene/scenes.h"

REGISTER_COMPONENT(DontDestroyObj);

void DontDestroyObj::OnCreate() { Service<Scenes>().KeepAcrossLoads(Owner()); }
