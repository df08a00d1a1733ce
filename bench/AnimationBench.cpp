// What presentation costs per frame: the juggler moving many tweens at once (a screen fading
// and sliding its parts), and the world clock moving armatures with a bone chain, a looping
// animation and a nested armature each (the body view, the HUD panels and popups of a stage).
// "frames" is 60 fps frames per second of wall time for that load.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Juggler.hpp"
#include "platform/animation/SkeletonFactory.hpp"
#include "platform/animation/SkeletonParser.hpp"
#include "platform/animation/WorldClock.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/XmlFile.hpp"

#include <SDL.h>

using namespace tavorin::platform;
using namespace tavorin::platform::animation;

namespace {

constexpr core::Duration kFrame = core::Duration(16'667);

void Tweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count * 2, 0.f);
    Juggler juggler;
    auto refill = [&] {
        for (std::size_t i = 0; i < count; ++i)
            juggler.add(Tween(&values[i * 2], core::Seconds(1))
                            .to(Property::of("x", values[i * 2]), 100)
                            .to(Property::of("alpha", values[i * 2 + 1]), 1)
                            .ease(Ease(Ease::Curve::BackOut)));
    };
    refill();
    for (auto _ : state) {
        juggler.advance(kFrame);
        if (juggler.activeCount() == 0) refill();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Tweens)->Arg(100)->Arg(1000);

// A rig of `bones` bones in one chain, each with an image, all turning and scaling in a loop,
// and a nested armature playing its own loop.
std::string rig(int bones) {
    std::string boneList, slots, timelines;
    for (int i = 0; i < bones; ++i) {
        const std::string name = "B" + std::to_string(i);
        boneList += (i ? "," : "") + std::string(R"({"name": ")") + name + "\"" +
                    (i ? R"(, "parent": "B)" + std::to_string(i - 1) + "\"" : "") + R"(, "x": 10})";
        slots += (i ? "," : "") + std::string(R"({"name": ")") + name + R"(", "bone": ")" + name +
                 R"(", "displays": [{"type": "image", "name": "dot"}]})";
        timelines += (i ? "," : "") + std::string(R"({"bone": ")") + name +
                     R"(", "keys": [{"frame": 0, "rotation": 0, "ease": "sineInOut"}, {"frame": 12, "rotation": 30, "scaleX": 1.2}, {"frame": 24, "rotation": 0}]})";
    }
    return R"({"version": 1, "armatures": [
      {"name": "Inner", "defaultAnimation": "Spin", "bones": [{"name": "I"}],
       "slots": [{"name": "I", "bone": "I", "displays": [{"type": "image", "name": "dot"}]}],
       "animations": [{"name": "Spin", "duration": 12, "loop": 0,
                       "bones": [{"bone": "I", "keys": [{"frame": 0}, {"frame": 12, "rotation": 360}]}]}]},
      {"name": "Rig", "defaultAnimation": "Loop", "bones": [)" +
           boneList + R"(, {"name": "Nest"}], "slots": [)" + slots +
           R"(, {"name": "Nest", "bone": "Nest", "displays": [{"type": "armature", "name": "Inner"}]}],
       "animations": [{"name": "Loop", "duration": 24, "loop": 0, "bones": [)" +
           timelines + R"(], "events": [{"frame": 12, "name": "half"}]}]}]})";
}

void Armatures(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    display::Bitmap pixels(4, 4);
    auto xml = display::XmlFile::parse(R"(<TextureAtlas imagePath="a.png"><SubTexture name="dot" x="0" y="0" width="4" height="4"/></TextureAtlas>)", "a.xml");
    {
        SkeletonFactory factory;
        factory.addSkeletonData(SkeletonParser::parse(rig(static_cast<int>(state.range(1))), "rig.json"));
        factory.addTextureAtlas(std::make_shared<display::TextureAtlas>(display::Texture::fromBitmap(sdl, pixels), *xml), "texture");
        std::vector<std::unique_ptr<Armature>> armatures;
        WorldClock clock;
        for (int i = 0; i < state.range(0); ++i) {
            armatures.push_back(factory.buildArmature("Rig"));
            clock.add(*armatures.back());
        }
        for (auto _ : state) clock.advanceTime(kFrame);
        state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(Armatures)->Args({10, 10})->Args({40, 25});

}  // namespace
