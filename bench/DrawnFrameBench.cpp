// One frame of a busy screen (2,000 sprites, 200 labels, 20 clipped panels) drawn by the
// desktop backend in software on SDL's offscreen driver, against three others measured in
// the same run: the headless frame step of the same tree; a plain blend of the same
// pixels (each picture already at its size on the canvas, blended row by row with a
// simple loop: the least any software drawing of the scene can cost); and SDL2's own
// software renderer drawing the same pictures at the same places with the same clips.
// The drawn frame's counters give the ratios ("per_plain_blend", "sdl_per_drawn", which
// should be at least 2, and "per_headless_frame") and its share of the 16.7 ms a frame
// has at 60 Hz.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/Image.h"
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

constexpr double kBudgetSeconds = 1.0 / 60;

// The scene as flat pictures on the canvas (pixels from the top-left), for the two
// drawings that stand beside the backend's.
struct Picture {
    int source;                 // index in Flat::sources
    SDL_Rect to;                // where it lands, at its size there
    std::optional<SDL_Rect> clip;
    bool sprite = false;        // a missing sprite's look, one picture for all in SDL
};
struct Flat {
    std::vector<sdl::Image> sources;  // at the size they land
    std::vector<Picture> pictures;
    std::vector<std::pair<SDL_Rect, Color4B>> fills;  // the panels' backgrounds, drawn first
    size_t pixels = 0;
};

SDL_Rect canvasRect(const Node& n, float height) {
    const AffineTransform t = n.getNodeToWorldTransform();
    const Size s = n.getContentSize();
    const Vec2 a = t.apply({0, 0}), b = t.apply({s.width, s.height});
    const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x))), x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    const int y0 = static_cast<int>(std::lround(height - std::max(a.y, b.y)));
    const int y1 = static_cast<int>(std::lround(height - std::min(a.y, b.y)));
    return {x0, y0, x1 - x0, y1 - y0};
}

// A missing picture's look: a see-through tinted field in an opaque frame.
sdl::Image placeholderLike(int w, int h) {
    sdl::Image img(w, h, Color4B(110, 170, 220, 110));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 1 || y < 1 || x >= w - 1 || y >= h - 1) img.set(x, y, Color4B(110, 170, 220, 255));
    return img;
}

Flat flatten(Scene& scene, sdl::FontCache& fonts) {
    Flat flat;
    const float h = 960;
    auto add = [&](sdl::Image img, SDL_Rect to, std::optional<SDL_Rect> clip, bool sprite) {
        flat.sources.push_back(std::move(img));
        flat.pictures.push_back({static_cast<int>(flat.sources.size()) - 1, to, clip, sprite});
    };
    for (auto& child : scene.getChildren()) {
        if (auto label = std::dynamic_pointer_cast<Label>(child)) {
            TTF_Font* font = fonts.font(label->getFontFile(), label->getFontSize());
            auto text = font ? sdl::Image::fromSurface(TTF_RenderUTF8_Blended(font, label->getString().c_str(),
                                                                               SDL_Color{255, 255, 255, 255}))
                             : std::nullopt;
            if (!text) continue;
            SDL_Rect to = canvasRect(*label, h);
            to.w = text->width();
            to.h = text->height();
            add(std::move(*text), to, std::nullopt, false);
        } else if (auto panel = std::dynamic_pointer_cast<ui::Layout>(child)) {
            const SDL_Rect box = canvasRect(*panel, h);
            flat.fills.push_back({box, Color4B(40, 60, 90, 255)});
            for (auto& inner : panel->getChildren()) {
                if (!std::dynamic_pointer_cast<Sprite>(inner)) continue;  // the background is the fill
                const SDL_Rect to = canvasRect(*inner, h);
                add(placeholderLike(to.w, to.h), to, box, true);
            }
        } else if (std::dynamic_pointer_cast<Sprite>(child)) {
            const SDL_Rect to = canvasRect(*child, h);
            add(placeholderLike(to.w, to.h), to, std::nullopt, true);
        }
    }
    return flat;
}

// The visible part of a picture on a 640 x 960 canvas.
bool visiblePart(const SDL_Rect& to, const std::optional<SDL_Rect>& clip, SDL_Rect& out) {
    SDL_Rect canvas{0, 0, 640, 960};
    if (!SDL_IntersectRect(&to, &canvas, &out)) return false;
    if (clip && !SDL_IntersectRect(&out, &*clip, &out)) return false;
    return true;
}

// Source-over, one row: the plain loop the compiler vectorises (two channels per 32-bit
// lane, the usual shift in place of the division), built for AVX2 where the processor has
// it, as the canvas's own blend is.
[[gnu::always_inline]] inline void plainBlendLoop(uint32_t* __restrict d, const uint32_t* __restrict s, int n) {
    for (int i = 0; i < n; ++i) {
        const uint32_t p = s[i], q = d[i], a = p >> 24, inv = 255 - a;
        uint32_t rb = (p & 0x00ff00ffu) * a + (q & 0x00ff00ffu) * inv + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
        uint32_t ag = ((p >> 8) & 0x00ff00ffu) * a + ((q >> 8) & 0x00ff00ffu) * inv + 0x00800080u;
        ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
        d[i] = rb | ag;
    }
}
__attribute__((target("avx2"))) void plainBlendRowAvx2(uint32_t* d, const uint32_t* s, int n) { plainBlendLoop(d, s, n); }
void plainBlendRowBase(uint32_t* d, const uint32_t* s, int n) { plainBlendLoop(d, s, n); }
const auto plainBlendRow = __builtin_cpu_supports("avx2") ? &plainBlendRowAvx2 : &plainBlendRowBase;

void plainBlend(const Flat& flat, sdl::Image& canvas) {
    std::fill_n(canvas.row(0), static_cast<size_t>(canvas.width()) * canvas.height(), Color4B(0, 0, 0, 255));
    for (const auto& [box, colour] : flat.fills) {
        SDL_Rect part;
        if (!visiblePart(box, std::nullopt, part)) continue;
        for (int y = part.y; y < part.y + part.h; ++y) std::fill_n(canvas.row(y) + part.x, part.w, colour);
    }
    for (const auto& p : flat.pictures) {
        SDL_Rect part;
        if (!visiblePart(p.to, p.clip, part)) continue;
        const sdl::Image& src = flat.sources[static_cast<size_t>(p.source)];
        for (int y = part.y; y < part.y + part.h; ++y)
            plainBlendRow(reinterpret_cast<uint32_t*>(canvas.row(y) + part.x),
                          reinterpret_cast<const uint32_t*>(src.row(y - p.to.y) + (part.x - p.to.x)), part.w);
    }
}

size_t pixelsOf(const Flat& flat) {
    size_t n = 0;
    for (const auto& [box, colour] : flat.fills) {
        SDL_Rect part;
        if (visiblePart(box, std::nullopt, part)) n += static_cast<size_t>(part.w) * part.h;
    }
    for (const auto& p : flat.pictures) {
        SDL_Rect part;
        if (visiblePart(p.to, p.clip, part)) n += static_cast<size_t>(part.w) * part.h;
    }
    return n;
}

double g_headlessSeconds = 0, g_plainSeconds = 0, g_sdlSeconds = 0;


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

// The scene's fonts and pictures for the two flat drawings; TTF opened for the labels.
struct FlatScene {
    FlatScene() {
        SDL_Init(SDL_INIT_VIDEO);
        fonts = std::make_unique<sdl::FontCache>();
        auto scene = busyScene();
        flat = flatten(*scene, *fonts);
        flat.pixels = pixelsOf(flat);
    }
    ~FlatScene() {
        fonts.reset();
        SDL_Quit();
    }
    std::unique_ptr<sdl::FontCache> fonts;
    Flat flat;
};

void BM_PlainBlendOfTheSamePixels(benchmark::State& state) {
    Director::reset();
    FlatScene scene;
    sdl::Image canvas(640, 960);
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        plainBlend(scene.flat, canvas);
        benchmark::DoNotOptimize(canvas.row(0));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++n;
    }
    g_plainSeconds = n ? total / static_cast<double>(n) : 0;
    state.counters["pixels"] = static_cast<double>(scene.flat.pixels);
    state.counters["pictures"] = static_cast<double>(scene.flat.pictures.size());
}
BENCHMARK(BM_PlainBlendOfTheSamePixels)->Unit(benchmark::kMillisecond);

// SDL2's software renderer on a surface: the sprites' pictures at their own size (64 x 64,
// shrunk by the renderer), the labels' text, the panels' backgrounds and clip rectangles.
void BM_SdlSoftwareRendererSameScene(benchmark::State& state) {
    Director::reset();
    FlatScene scene;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError("SDL's software renderer did not open");
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    auto texture = [&](const sdl::Image& img) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width(), img.height());
        SDL_UpdateTexture(t, nullptr, img.pixels().data(), img.width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    // Sprites share their file's picture at its own size, as the backend's do.
    const sdl::Image sprite = placeholderLike(64, 64);
    SDL_Texture* spriteTexture = texture(sprite);
    std::vector<SDL_Texture*> textures;
    for (const auto& p : scene.flat.pictures) {
        textures.push_back(p.sprite ? nullptr : texture(scene.flat.sources[static_cast<size_t>(p.source)]));
    }
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const auto& [box, c] : scene.flat.fills) {
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer, &box);
        }
        for (size_t i = 0; i < scene.flat.pictures.size(); ++i) {
            const auto& p = scene.flat.pictures[i];
            SDL_RenderSetClipRect(renderer, p.clip ? &*p.clip : nullptr);
            SDL_RenderCopy(renderer, textures[i] ? textures[i] : spriteTexture, nullptr, &p.to);
        }
        SDL_RenderPresent(renderer);
        benchmark::DoNotOptimize(surface->pixels);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++n;
    }
    g_sdlSeconds = n ? total / static_cast<double>(n) : 0;
    for (auto* t : textures)
        if (t) SDL_DestroyTexture(t);
    SDL_DestroyTexture(spriteTexture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SdlSoftwareRendererSameScene)->Unit(benchmark::kMillisecond);

void BM_DrawnFrame(benchmark::State& state) {
    Director::reset();
    auto backend = sdl::SdlBackend::open({sdl::SdlBackend::Mode::Offscreen, "bench", false});
    if (!backend) {
        state.SkipWithError("the offscreen backend did not open");
        return;
    }
    double drawn = runFrames(state);
    if (g_headlessSeconds > 0) state.counters["per_headless_frame"] = drawn / g_headlessSeconds;
    if (g_plainSeconds > 0) state.counters["per_plain_blend"] = drawn / g_plainSeconds;
    if (drawn > 0 && g_sdlSeconds > 0) state.counters["sdl_per_drawn"] = g_sdlSeconds / drawn;
    state.counters["of_16.7ms_budget"] = drawn / kBudgetSeconds;
    backend.reset();
    Director::reset();
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
