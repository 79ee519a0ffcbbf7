#pragma once
// The reference of the drawn-frame benchmarks: a frame of an empty scene drawn by the
// offscreen backend, so that a screen's frame is given as so many empty ones.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlBackend.h"

// The offscreen backend, or null with the benchmark skipped.
inline std::unique_ptr<platform::sdl::SdlBackend> openOffscreenBackend(benchmark::State& state) {
    auto backend = platform::sdl::SdlBackend::open({platform::sdl::SdlBackend::Mode::Offscreen, "bench", false});
    if (!backend) state.SkipWithError("the offscreen backend did not open");
    return backend;
}

// Times the empty frames of `state` (each also handed to a manual timing when the
// benchmark uses one) and returns their mean in seconds; 0 when the backend did not open.
inline double emptyDrawnFrameSeconds(benchmark::State& state, float frame, bool manualTime = false) {
    platform::Director::reset();
    auto backend = openOffscreenBackend(state);
    if (!backend) return 0;
    auto& d = platform::Director::getInstance();
    d.runWithScene(platform::Scene::create("EmptyScene"));
    d.mainLoop(frame);
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        d.mainLoop(frame);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (manualTime) state.SetIterationTime(seconds);
        total += seconds;
        ++n;
    }
    backend.reset();
    platform::Director::reset();
    return n ? total / static_cast<double>(n) : 0;
}
