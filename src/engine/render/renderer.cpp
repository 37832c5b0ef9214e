/*
 * Draws a frame in two stages: the visible items of the draw list are recorded into a batch, then
 * the device draws that batch. In between, the device is told what has been asked for since the
 * last frame: a warm-up, pictures to read ahead and the change of scene.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/core/processor_time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/read_ahead.h"
#include "engine/render/screen.h"
#include "engine/render/warm_up.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

namespace {

// A determinant of zero means that the object is flattened to a line or a point, as with a scale
// of 0, and covers no pixels.
bool CanShow(const Placement& placement) {
    return placement.alpha > 0 && !placement.clip.Empty() && placement.toPixels.Determinant() != 0;
}

void Fill(Batch& batch, DrawList& list) {
    batch.Begin(Service<Screen>().Size());
    for (const DrawItem& item : list.Refresh()) {
        if (!CanShow(item.placement)) continue;
        DrawContext context(batch, item.placement);
        context.SetShading(item.drawable->material.Values());
        Guarded("drawing", [&] { item.drawable->Draw(context); });
    }
    batch.End();
}

}  // namespace

Renderer::Renderer(size_t textureBudgetBytes, LoaderContext loader)
    : list(std::make_unique<DrawList>()),
      batch(std::make_unique<Batch>()),
      device(std::make_unique<GlDevice>(textureBudgetBytes, std::move(loader))) {}

// Defined here because the header only declares the types that the pointers own, and deleting them
// needs the full definitions.
Renderer::~Renderer() = default;

FrameStats Renderer::Draw() {
    const double start = ThreadMilliseconds();
    Fill(*batch, *list);
    const double batching = ThreadMilliseconds() - start;

    if (Service<WarmUp>().Take()) device->StartWarmUp();
    // Taken after the batch is filled, so that requests made while items draw themselves are
    // served in this same frame.
    for (const std::shared_ptr<Texture>& texture : Service<ReadAhead>().Take()) device->ReadAhead(*texture);
    // Comparing counts tells the device once per drawn frame, however many scenes went: a step
    // from 3 to 5 is one new scene.
    if (const int unloads = Service<Scenes>().Unloads(); unloads != sceneUnloads) {
        sceneUnloads = unloads;
        device->NewScene();
    }
    const Camera* camera = Camera::Main();
    device->Draw(*batch, camera ? camera->background : Camera::kDefaultBackground);
    return {.drawCalls = static_cast<int>(batch->Calls().size()),
            .triangles = static_cast<int>(batch->Indices().size() / 3),
            .cpuMilliseconds = batching,
            .textureBytes = device->TextureBytes()};
}

Bitmap Renderer::ReadPixels() const { return device->ReadPixels(); }

void Renderer::AttachLoader(LoaderContext loader) { device->AttachLoader(std::move(loader)); }

// A request counts even before the next `Draw` has handed it to the device.
bool Renderer::IsWarmingUp() const { return Service<WarmUp>().IsRequested() || device->IsWarmingUp(); }
