// One frame of a busy screen drawn by the desktop backend in software on SDL's offscreen
// driver: 1,500 sprites of the sample art (see-through 64 x 64 pictures shown at half
// size), 500 sprites whose pictures are missing (drawn as opaque boxes), 200 labels and
// 20 clipped panels. Beside it, measured in the same run and doing the same work: the
// headless frame step of the same tree; a plain blend of the same texels at the same
// scale (each picture read through a column table, nearest texel, as the canvas reads
// it; each box filled; each label's text blended at its size: the least any software
// drawing of the scene can cost); and SDL2's own software renderer drawing the same
// textures at the same places with the same clips, once with nearest scaling and once
// with the linear scaling the window asks for, each set on the textures explicitly.
// The drawn frame's counters give the ratios, each reference timed right after every
// drawn frame so that both see the same load: "per_plain_blend" (goal: at most 1.5),
// "sdl_nearest_per_drawn" and "sdl_linear_per_drawn" (goal: at least 2),
// "per_headless_frame", and its share of the 16.7 ms a frame has at 60 Hz. Every frame
// is drawn whole: the sprite drawn first moves a pixel each frame.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/fs/FileUtils.h"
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

std::filesystem::path resRoot() { return std::filesystem::path(PETCLIENT_BENCH_SOURCE_DIR) / "res"; }

// The sample art's see-through 64 x 64 pictures, by name, as the sprites name them.
const std::vector<std::string>& samplePictures() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> found;
        const auto root = resRoot();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "ui")) {
            if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
            auto img = sdl::Image::readPng(entry.path().string());
            if (!img || img->width() != 64 || img->height() != 64) continue;
            bool seeThrough = false;
            for (int y = 0; y < 64 && !seeThrough; ++y)
                for (int x = 0; x < 64 && !seeThrough; ++x) seeThrough = img->at(x, y).a < 255;
            if (seeThrough) found.push_back(std::filesystem::relative(entry.path(), root).string());
        }
        std::sort(found.begin(), found.end());
        if (found.size() > 50) found.resize(50);
        return found;
    }();
    return names;
}

void useSampleArt() { FileUtils::getInstance().setResourceRoot(resRoot().string()); }

constexpr int kSprites = 2000, kMissingEvery = 4;

std::shared_ptr<Scene> busyScene() {
    const auto& pictures = samplePictures();
    auto scene = Scene::create("BenchScene");
    for (int i = 0; i < kSprites; ++i) {
        const bool missing = i % kMissingEvery == kMissingEvery - 1 || pictures.empty();
        auto s = Sprite::create(missing ? "bench/missing_" + std::to_string(i % 50) + ".png"
                                        : pictures[static_cast<size_t>(i) % pictures.size()]);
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

// The scene as flat drawings on the canvas (pixels from the top-left), in the order the
// scene draws them, for the drawings that stand beside the backend's.
struct Op {
    SDL_Rect to;                   // where it lands, at its size there
    std::optional<SDL_Rect> clip;
    int source = -1;               // index in Flat::sources (the picture at its own size); -1: a fill
    Color4B colour;                // a fill's colour (opaque)
    std::vector<int> columns;      // a picture's texel column for each column it lands on (nearest)
    std::vector<int> rows;         // and its texel row for each row
};
struct Flat {
    std::vector<sdl::Image> sources;
    std::vector<Op> ops;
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

// The nearest texel of each of `n` canvas pixels across a picture `size` texels long.
std::vector<int> nearest(int n, int size) {
    std::vector<int> out(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        out[static_cast<size_t>(i)] =
            std::min(size - 1, static_cast<int>((static_cast<float>(i) + 0.5f) * static_cast<float>(size) / static_cast<float>(n)));
    return out;
}

const Color4B kBoxColour(110, 170, 220, 255), kPanelColour(40, 60, 90, 255);

Flat flatten(Scene& scene, sdl::FontCache& fonts) {
    Flat flat;
    const float h = 960;
    std::vector<std::pair<std::string, int>> loaded;  // a file's picture is read once
    auto sourceOf = [&](const std::string& file) {
        for (const auto& [name, index] : loaded)
            if (name == file) return index;
        auto img = sdl::Image::readPng((resRoot() / file).string());
        int index = -1;
        if (img) {
            flat.sources.push_back(std::move(*img));
            index = static_cast<int>(flat.sources.size()) - 1;
        }
        loaded.emplace_back(file, index);
        return index;
    };
    auto addPicture = [&](int source, SDL_Rect to, std::optional<SDL_Rect> clip) {
        const sdl::Image& img = flat.sources[static_cast<size_t>(source)];
        flat.ops.push_back({to, clip, source, {}, nearest(to.w, img.width()), nearest(to.h, img.height())});
    };
    auto addFill = [&](SDL_Rect to, std::optional<SDL_Rect> clip, Color4B colour) {
        flat.ops.push_back({to, clip, -1, colour, {}, {}});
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
            flat.sources.push_back(std::move(*text));
            addPicture(static_cast<int>(flat.sources.size()) - 1, to, std::nullopt);
        } else if (auto panel = std::dynamic_pointer_cast<ui::Layout>(child)) {
            const SDL_Rect box = canvasRect(*panel, h);
            addFill(box, std::nullopt, kPanelColour);
            for (auto& inner : panel->getChildren())
                if (std::dynamic_pointer_cast<Sprite>(inner)) addFill(canvasRect(*inner, h), box, kBoxColour);
        } else if (auto sprite = std::dynamic_pointer_cast<Sprite>(child)) {
            // A missing picture is an opaque box on the canvas (its frame and field).
            const SDL_Rect to = canvasRect(*sprite, h);
            const int source = sourceOf(sprite->getResourceName());
            if (source < 0) {
                addFill(to, std::nullopt, kBoxColour);
            } else {
                addPicture(source, to, std::nullopt);
            }
        }
    }
    return flat;
}

// The visible part of a drawing on a 640 x 960 canvas.
bool visiblePart(const SDL_Rect& to, const std::optional<SDL_Rect>& clip, SDL_Rect& out) {
    SDL_Rect canvas{0, 0, 640, 960};
    if (!SDL_IntersectRect(&to, &canvas, &out)) return false;
    if (clip && !SDL_IntersectRect(&out, &*clip, &out)) return false;
    return true;
}

// Source-over, one row, each texel read through the column table: the plain loop the
// compiler vectorises (two channels per 32-bit lane, the usual shift in place of the
// division), built for AVX2 where the processor has it, as the canvas's own blend is.
[[gnu::always_inline]] inline void plainBlendLoop(uint32_t* __restrict d, const uint32_t* __restrict s,
                                                  const int* __restrict columns, int n) {
    for (int i = 0; i < n; ++i) {
        const uint32_t p = s[columns[i]], q = d[i], a = p >> 24, inv = 255 - a;
        uint32_t rb = (p & 0x00ff00ffu) * a + (q & 0x00ff00ffu) * inv + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
        uint32_t ag = ((p >> 8) & 0x00ff00ffu) * a + ((q >> 8) & 0x00ff00ffu) * inv + 0x00800080u;
        ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
        d[i] = rb | ag;
    }
}
__attribute__((target("avx2"))) void plainBlendRowAvx2(uint32_t* d, const uint32_t* s, const int* c, int n) {
    plainBlendLoop(d, s, c, n);
}
void plainBlendRowBase(uint32_t* d, const uint32_t* s, const int* c, int n) { plainBlendLoop(d, s, c, n); }
const auto plainBlendRow = __builtin_cpu_supports("avx2") ? &plainBlendRowAvx2 : &plainBlendRowBase;

void plainBlend(const Flat& flat, sdl::Image& canvas) {
    std::fill_n(canvas.row(0), static_cast<size_t>(canvas.width()) * canvas.height(), Color4B(0, 0, 0, 255));
    for (const auto& op : flat.ops) {
        SDL_Rect part;
        if (!visiblePart(op.to, op.clip, part)) continue;
        if (op.source < 0) {
            for (int y = part.y; y < part.y + part.h; ++y) std::fill_n(canvas.row(y) + part.x, part.w, op.colour);
            continue;
        }
        const sdl::Image& src = flat.sources[static_cast<size_t>(op.source)];
        const int* columns = op.columns.data() + (part.x - op.to.x);
        for (int y = part.y; y < part.y + part.h; ++y)
            plainBlendRow(reinterpret_cast<uint32_t*>(canvas.row(y) + part.x),
                          reinterpret_cast<const uint32_t*>(src.row(op.rows[static_cast<size_t>(y - op.to.y)])), columns,
                          part.w);
    }
}

size_t pixelsOf(const Flat& flat) {
    size_t n = 0;
    for (const auto& op : flat.ops) {
        SDL_Rect part;
        if (visiblePart(op.to, op.clip, part)) n += static_cast<size_t>(part.w) * part.h;
    }
    return n;
}

double g_headlessSeconds = 0;

// The sprite drawn first moves a pixel to and fro from frame to frame, so that every frame
// draws all of its pictures again: a frame that draws as the last one did is left as it was.
double runFrames(benchmark::State& state) {
    auto& d = Director::getInstance();
    d.runWithScene(busyScene());
    d.mainLoop(1.0f / 60);
    const auto& bottom = d.getRunningScene()->getChildren().front();
    const Vec2 at = bottom->getPosition();
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        bottom->setPosition(Vec2(at.x + static_cast<float>(n % 2), at.y));
        auto t0 = std::chrono::steady_clock::now();
        d.mainLoop(1.0f / 60);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++n;
    }
    // What the frame drew: the sprites whose pictures were found.
    size_t shown = 0;
    for (auto& child : d.getRunningScene()->getChildren())
        if (auto sprite = std::dynamic_pointer_cast<Sprite>(child); sprite && !sprite->isPlaceholder()) ++shown;
    state.counters["pictures_found"] = static_cast<double>(shown);
    return n ? total / static_cast<double>(n) : 0;
}

void BM_HeadlessFrame(benchmark::State& state) {
    Director::reset();
    useSampleArt();
    g_headlessSeconds = runFrames(state);
    Director::reset();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// The scene's fonts and pictures for the two flat drawings; TTF opened for the labels.
struct FlatScene {
    FlatScene() {
        SDL_Init(SDL_INIT_VIDEO);
        useSampleArt();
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
    for (auto _ : state) {
        plainBlend(scene.flat, canvas);
        benchmark::DoNotOptimize(canvas.row(0));
    }
    state.counters["pixels"] = static_cast<double>(scene.flat.pixels);
    state.counters["drawings"] = static_cast<double>(scene.flat.ops.size());
}
BENCHMARK(BM_PlainBlendOfTheSamePixels)->Unit(benchmark::kMillisecond);

// SDL2's software renderer on a surface in its own pixel format: each picture a texture
// at its own size (the sprites' 64 x 64, shrunk by the renderer with the scaling given),
// the labels' text as textures made once, the boxes and the panels' backgrounds as opaque
// fills, the same clip rectangles.
struct SdlSide {
    static constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
    SdlSide(const Flat& flat, SDL_ScaleMode scaling) : flat(flat) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, kFormat);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) return;
        for (const auto& img : flat.sources) {
            SDL_Texture* t = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, img.width(), img.height());
            std::vector<uint32_t> pixels(static_cast<size_t>(img.width()) * img.height());
            SDL_ConvertPixels(img.width(), img.height(), SDL_PIXELFORMAT_RGBA32, img.pixels().data(), img.width() * 4,
                              kFormat, pixels.data(), img.width() * 4);
            SDL_UpdateTexture(t, nullptr, pixels.data(), img.width() * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, scaling);
            textures.push_back(t);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    }
    ~SdlSide() {
        for (auto* t : textures) SDL_DestroyTexture(t);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    bool ok() const { return renderer != nullptr; }
    void frame() {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const auto& op : flat.ops) {
            SDL_RenderSetClipRect(renderer, op.clip ? &*op.clip : nullptr);
            if (op.source < 0) {
                SDL_SetRenderDrawColor(renderer, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
                SDL_RenderFillRect(renderer, &op.to);
            } else {
                SDL_RenderCopy(renderer, textures[static_cast<size_t>(op.source)], nullptr, &op.to);
            }
        }
        SDL_RenderPresent(renderer);
        benchmark::DoNotOptimize(surface->pixels);
    }

    const Flat& flat;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
};

template <class Fn>
double secondsOf(Fn&& fn) {
    auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void sdlFrames(benchmark::State& state, SDL_ScaleMode scaling) {
    Director::reset();
    FlatScene scene;
    SdlSide sdl(scene.flat, scaling);
    if (!sdl.ok()) {
        state.SkipWithError("SDL's software renderer did not open");
        return;
    }
    for (auto _ : state) sdl.frame();
}

void BM_SdlSoftwareRendererNearest(benchmark::State& state) { sdlFrames(state, SDL_ScaleModeNearest); }
BENCHMARK(BM_SdlSoftwareRendererNearest)->Unit(benchmark::kMillisecond);

void BM_SdlSoftwareRendererLinear(benchmark::State& state) { sdlFrames(state, SDL_ScaleModeLinear); }
BENCHMARK(BM_SdlSoftwareRendererLinear)->Unit(benchmark::kMillisecond);

// The drawn frame, and its ratios to the references measured beside it: after each drawn
// frame, a plain blend and a frame of SDL2's renderer with each scaling, so that all four
// see the same load of the machine.
void BM_DrawnFrame(benchmark::State& state) {
    Director::reset();
    FlatScene flat;  // opens SDL first; its end closes it, after the backend's
    SdlSide nearest(flat.flat, SDL_ScaleModeNearest), linear(flat.flat, SDL_ScaleModeLinear);
    sdl::Image canvas(640, 960);
    useSampleArt();
    auto backend = sdl::SdlBackend::open({sdl::SdlBackend::Mode::Offscreen, "bench", false});
    if (!backend || !nearest.ok() || !linear.ok()) {
        state.SkipWithError("the offscreen backend or SDL's software renderer did not open");
        return;
    }
    auto& d = Director::getInstance();
    d.runWithScene(busyScene());
    d.mainLoop(1.0f / 60);
    const auto& bottom = d.getRunningScene()->getChildren().front();
    const Vec2 at = bottom->getPosition();
    double drawn = 0, plain = 0, sdlNearest = 0, sdlLinear = 0;
    int64_t n = 0;
    for (auto _ : state) {
        bottom->setPosition(Vec2(at.x + static_cast<float>(n % 2), at.y));
        const double frame = secondsOf([&] { d.mainLoop(1.0f / 60); });
        state.SetIterationTime(frame);
        drawn += frame;
        plain += secondsOf([&] {
            plainBlend(flat.flat, canvas);
            benchmark::DoNotOptimize(canvas.row(0));
        });
        sdlNearest += secondsOf([&] { nearest.frame(); });
        sdlLinear += secondsOf([&] { linear.frame(); });
        ++n;
    }
    if (n > 0 && drawn > 0) {
        const double mean = drawn / static_cast<double>(n);
        if (g_headlessSeconds > 0) state.counters["per_headless_frame"] = mean / g_headlessSeconds;
        state.counters["per_plain_blend"] = drawn / plain;
        state.counters["sdl_nearest_per_drawn"] = sdlNearest / drawn;
        state.counters["sdl_linear_per_drawn"] = sdlLinear / drawn;
        state.counters["of_16.7ms_budget"] = mean / kBudgetSeconds;
    }
    size_t shown = 0;
    for (auto& child : d.getRunningScene()->getChildren())
        if (auto sprite = std::dynamic_pointer_cast<Sprite>(child); sprite && !sprite->isPlaceholder()) ++shown;
    state.counters["pictures_found"] = static_cast<double>(shown);
    backend.reset();
    Director::reset();
}
BENCHMARK(BM_DrawnFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
