// Cost of the pointer raycast and of screenshots.
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

HostOptions Options(std::function<void()> build) {
    HostOptions o;
    o.setup = [build = std::move(build)] { SceneManager::Register("Bench", build); };
    return o;
}

void MakeCamera() {
    auto& go = GameObject::Create("Main Camera");
    go.tag = Camera::MainCameraTag;
    go.transform().localPosition = {0, 0, -10};
    go.AddComponent<Camera>();
}

// 200 small overlay images spread over the top half, 500 world colliders under the screen centre
// (ten sorting orders), so a ray at the centre tests every graphic and every collider.
void BuildRaycastScene() {
    MakeCamera();
    auto& canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 200; ++i) {
        auto& go = GameObject::CreateWith<RectTransform>("Image" + std::to_string(i), &canvas.transform());
        auto* rt = go.transformAs<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->sizeDelta = {50, 50};
        const int row = i / 20;
        rt->SetAnchoredPosition({static_cast<float>(i % 20) * 54, 1100 + static_cast<float>(row) * 80});
        go.AddComponent<Image>();
    }
    for (int i = 0; i < 500; ++i) {
        auto& go = GameObject::Create("Collider" + std::to_string(i));
        go.transform().localPosition = {static_cast<float>(i % 7) * 0.01f, static_cast<float>(i % 5) * 0.01f,
                                        static_cast<float>(i % 3)};
        go.AddComponent<SpriteRenderer>().sortingOrder = i % 10;
        go.AddComponent<BoxCollider2D>().size = {2, 2};
    }
}

void BM_Raycast500Colliders200Graphics(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    Host host(Options(BuildRaycastScene));
    host.Boot();
    host.Step();
    for (auto _ : state) {
        auto hit = EventSystem::Raycast({540, 960});
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_Raycast500Colliders200Graphics)->Unit(benchmark::kMicrosecond);

void BuildSpriteScene() {
    MakeCamera();
    auto sprite = std::make_shared<Sprite>("tile");
    sprite->size = {150, 150};
    for (int i = 0; i < 300; ++i) {
        auto& go = GameObject::Create("Sprite" + std::to_string(i));
        const int row = i / 15;
        go.transform().localPosition = {static_cast<float>(i % 15) * 0.4f - 2.8f, static_cast<float>(row) * 0.5f - 5,
                                        0};
        auto& r = go.AddComponent<SpriteRenderer>();
        r.sprite = sprite;
        r.sortingOrder = i % 4;
        r.color = Color(1, 1, 1, i % 3 == 0 ? 0.5f : 1.0f);
    }
}

void BM_Render1080x1920With300Sprites(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    Host host(Options(BuildSpriteScene));
    host.Boot();
    host.Step();
    RenderTexture target(1080, 1920);
    for (auto _ : state) {
        Camera::main()->Render(target);
        benchmark::DoNotOptimize(target.pixels.data());
    }
}
BENCHMARK(BM_Render1080x1920With300Sprites)->Unit(benchmark::kMillisecond);

} // namespace
