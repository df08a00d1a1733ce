// videorender STORYBOARD.json WIDTHxHEIGHT FFMPEG [ffmpeg output arguments...]
// Renders every frame and streams it to FFmpeg, which encodes it with the given arguments.
#include "kit/StoryboardRenderer.hpp"
#include "kit/ToolError.hpp"

#include <cstdio>
#include <string>

using namespace tavorin::tools::kit;

namespace {

// Single quotes make every argument one word for the shell that popen starts.
std::string quoted(const std::string& text) {
    std::string result = "'";
    // A quote inside the text closes the quoted word, adds an escaped quote and opens a new one,
    // so it's becomes 'it'\''s'.
    for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc < 5 || std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: videorender STORYBOARD.json WIDTHxHEIGHT FFMPEG [output arguments...]\n");
        return 2;
    }
    try {
        const Storyboard board = Storyboard::load(argv[1]);
        StoryboardRenderer renderer(board, width, height);
        // Raw video carries no header, so pixel format, size and rate must be stated before the
        // input; the caller's arguments follow it and so apply to the output.
        std::string command = quoted(argv[3]) + " -nostdin -y -loglevel error -f rawvideo -pix_fmt bgra -s " +
                              std::to_string(width) + "x" + std::to_string(height) + " -r " +
                              std::to_string(board.fps()) + " -i -";
        for (int i = 4; i < argc; ++i) command += " " + quoted(argv[i]);
        FILE* encoder = popen(command.c_str(), "w");
        // Null means the pipe or shell could not be created; a wrong program path still yields a
        // stream here.
        if (!encoder) throw ToolError(argv[3], "cannot start the encoder");
        for (int f = 0; f < board.frames(); ++f) {
            // The frame index becomes seconds: at 25 fps, frame 50 is drawn for 2.0.
            const Bitmap& frame = renderer.frame(static_cast<double>(f) / board.fps());
            const unsigned char* data = cairo_image_surface_get_data(frame.surface());
            const int stride = cairo_image_surface_get_stride(frame.surface());
            // Cairo may pad rows, so stride can exceed width * 4; writing row by row keeps the
            // padding out of the stream.
            for (int y = 0; y < height; ++y) {
                if (std::fwrite(data + y * stride, 4, width, encoder) != static_cast<std::size_t>(width)) {
                    pclose(encoder);
                    throw ToolError(argv[3], "the encoder stopped taking frames");
                }
            }
        }
        // Closing the pipe ends the input, then waits for the encoder to finish, so errors after
        // the last write are caught too.
        if (pclose(encoder) != 0) throw ToolError(argv[3], "the encoder failed");
    } catch (const ToolError& error) {
        std::fprintf(stderr, "videorender: %s\n", error.what());
        return 1;
    }
    return 0;
}
