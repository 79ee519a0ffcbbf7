// One frame of a busy screen (2,000 sprites, 200 labels, 20 clipped panels) drawn by the
// desktop backend in software on SDL's offscreen driver, against the headless frame step
// of the same tree. The "per_headless_frame" counter of the drawn frame is the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/core/Clock.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Layout.h"

using namespace platform;

namespace {

std::shared_ptr<Scene> busyScene() {
    auto scene = Scene::create("BenchScene");
    for (int i = 0; i < 2000; ++i) {
        auto s = Sprite::create("bench/missing_" + std::to_string(i % 50) + ".png");
        s->setPosition(static_cast<float>((i * 37) % 640), static_cast<float>((i * 53) % 960));
        s->setScale(0.5f);
        scene->addChild(s);
    }
    for (int i = 0; i < 200; ++i) {
        auto l = Label::createWithSystemFont("Label " + std::to_string(i), "Arial", 20);
        l->setPosition(static_cast<float>((i * 71) % 600), static_cast<float>((i * 29) % 960));
        scene->addChild(l);
    }
    for (int i = 0; i < 20; ++i) {
        auto p = ui::Layout::create();
        p->setContentSize(Size(120, 80));
        p->setPosition(Vec2(static_cast<float>((i % 5) * 128), static_cast<float>((i / 5) * 240)));
        p->setClippingEnabled(true);
        p->setBackGroundColor(Color3B(40, 60, 90));
        auto inner = Sprite::create("bench/inner.png");
        inner->setPosition(100, 40);
        p->addChild(inner);
        scene->addChild(p);
    }
    return scene;
}

double g_headlessSeconds = 0;

double runFrames(benchmark::State& state) {
    auto& d = Director::getInstance();
    d.runWithScene(busyScene());
    d.mainLoop(1.0f / 60);
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        d.mainLoop(1.0f / 60);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++n;
    }
    return n ? total / static_cast<double>(n) : 0;
}

void BM_HeadlessFrame(benchmark::State& state) {
    Director::reset();
    g_headlessSeconds = runFrames(state);
    Director::reset();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawnFrame(benchmark::State& state) {
    Director::reset();
    auto backend = sdl::SdlBackend::open({sdl::SdlBackend::Mode::Offscreen, "bench", false});
    if (!backend) {
        state.SkipWithError("the offscreen backend did not open");
        return;
    }
    double drawn = runFrames(state);
    if (g_headlessSeconds > 0) state.counters["per_headless_frame"] = drawn / g_headlessSeconds;
    backend.reset();
    Director::reset();
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
