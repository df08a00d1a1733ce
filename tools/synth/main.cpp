// synth RECIPE.json OUT.wav
// Renders one sound recipe to 16-bit stereo PCM; the build encodes it to the format the game reads.
#include "kit/SoundRecipe.hpp"
#include "kit/ToolError.hpp"

#include <cstdio>

using namespace tavorin::tools::kit;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: synth RECIPE.json OUT.wav\n");
        return 2;
    }
    try {
        SoundRecipe::load(argv[1]).render().writeWav(argv[2]);
    } catch (const ToolError& error) {
        std::fprintf(stderr, "synth: %s\n", error.what());
        return 1;
    }
    return 0;
}
