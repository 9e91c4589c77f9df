#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MainScreenRun.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Layer.h"
#include "s2d/Scene.h"
#include "s2d/Sprite.h"
#include "s2d/Texture2D.h"
#include "s2d_sdl/PngFile.h"
#include "s2d_sdl/SdlRenderer.h"
#include "testkit/Harness.h"

namespace {

using namespace s2d;

// A 24 x 24 picture with a soft edge, as the game's icons have.
Texture2D* iconTexture() {
    std::vector<uint8_t> pixels(24 * 24 * 4);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            uint8_t* p = &pixels[static_cast<size_t>(y * 24 + x) * 4];
            const bool edge = x == 0 || y == 0 || x == 23 || y == 23;
            p[0] = static_cast<uint8_t>(x * 10), p[1] = static_cast<uint8_t>(y * 10), p[2] = 128;
            p[3] = edge ? 128 : 255;
        }
    }
    auto* t = new Texture2D();
    t->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 24, 24, Size(24, 24));
    t->autorelease();
    return t;
}

// 2000 sprites of 24 x 24 over a full-window layer in a 512 x 768 scene, drawn by the SDL
// renderer: with `mixed` a tenth of them turned and a fifth faded, else all upright and opaque.
class SpriteField {
public:
    explicit SpriteField(bool mixed) : harness_(Size(512, 768), testkit::Harness::kStep60fps) {
        renderer_ = std::make_shared<sdl::SdlRenderer>();
        Director::getInstance()->setRenderer(renderer_);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(40, 60, 80, 255)));
        Texture2D* texture = iconTexture();
        uint32_t seed = 12345;
        auto next = [&seed](uint32_t range) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % range;
        };
        for (int i = 0; i < 2000; ++i) {
            Sprite* s = Sprite::createWithTexture(texture);
            s->setPosition(static_cast<float>(next(512)), static_cast<float>(next(768)));
            if (mixed && i % 10 == 0) s->setRotation(static_cast<float>(next(360)));
            if (mixed && i % 5 == 0) s->setOpacity(160);
            scene->addChild(s, static_cast<int>(next(3)));
        }
        harness_.runScene(scene);
        harness_.advanceFrames(5);
    }

    testkit::Harness& harness() { return harness_; }
    sdl::SdlRenderer& renderer() { return *renderer_; }

private:
    testkit::Harness harness_;
    std::shared_ptr<sdl::SdlRenderer> renderer_;
};

// A frame of the SDL renderer drawing 2000 sprites of 24 x 24 over a full-window layer, into its
// off-screen canvas of 512 x 768: with argument 1 a tenth of them turned and a fifth faded, with
// 0 all upright and opaque.
void BM_SdlRendererFrame2000Sprites(benchmark::State& state) {
    SpriteField field(state.range(0) != 0);
    for (auto _ : state) field.harness().advanceFrames(1);
    state.counters["frames"] = static_cast<double>(field.renderer().framesDrawn());
}
BENCHMARK(BM_SdlRendererFrame2000Sprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A screenshot as the host writes it: the main screen drawn by the SDL renderer (placeholder
// pictures, captions and labels), its straight-alpha pixels written to a PNG file of 512 x 768.
void BM_ScreenshotPngWrite(benchmark::State& state) {
    MainScreenRun screen("quindar-screenshot-bench");
    auto renderer = std::make_shared<sdl::SdlRenderer>();
    Director::getInstance()->setRenderer(renderer);
    screen.harness().advanceFrames(1);
    const std::vector<uint8_t> pixels = renderer->straightPixels();
    const std::string file =
        (std::filesystem::temp_directory_path() / ("quindar-bench-shot-" + std::to_string(::getpid()) + ".png")).string();
    for (auto _ : state) {
        if (!sdl::writePng(file, pixels.data(), 512, 768)) state.SkipWithError("the screenshot could not be written");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}
BENCHMARK(BM_ScreenshotPngWrite)->Unit(benchmark::kMillisecond);

}  // namespace
