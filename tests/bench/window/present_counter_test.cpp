#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// The probe's output (standard error included) with the counter preloaded, on SDL's dummy video.
std::string RunProbe(const std::string& frames) {
    const std::string command = std::string("SDL_VIDEODRIVER=dummy LD_PRELOAD=") +
                                SKIPMOOR_PRESENT_COUNTER + " " + SKIPMOOR_PRESENT_PROBE + " " +
                                frames + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    EXPECT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 256> chunk{};
    while (pipe != nullptr && std::fgets(chunk.data(), chunk.size(), pipe.get()) != nullptr) {
        output += chunk.data();
    }
    return output;
}

struct Case {
    const char* frames;    // WIDTH HEIGHT FRAME...
    bool firstFrameShown;  // a "First frame shown" line
    const char* summary;   // the start of the summary line, or "" for none
};

TEST(PresentCounterTest, CountsFramesFromTheFirstOneThatIsNotAllBlack) {
    const Case cases[] = {
        // Black frames before the first drawn one are not counted; black ones after it are.
        {"64 48 black black white black white", true, "Frames shown: 2 at "},
        {"64 48 white white white white", true, "Frames shown: 3 at "},
        // One lit pixel in the last, partial band of rows is a drawn frame.
        {"100 37 black corner white", true, "Frames shown: 1 at "},
        // A first drawn frame alone gives no figures per frame; nothing drawn, no lines.
        {"64 48 black white", true, ""},
        {"64 48 black black black", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        const std::string output = RunProbe(c.frames);
        EXPECT_EQ(output.find("Presented: First frame shown at unix time ") != std::string::npos,
                  c.firstFrameShown)
            << output;
        const size_t summary = output.find("Presented: Frames shown: ");
        if (*c.summary == '\0') {
            EXPECT_EQ(summary, std::string::npos) << output;
        } else {
            EXPECT_NE(output.find(std::string("Presented: ") + c.summary), std::string::npos)
                << output;
            EXPECT_NE(output.find("CPU per frame shown: ", summary), std::string::npos) << output;
            EXPECT_NE(output.find("peak RSS: ", summary), std::string::npos) << output;
        }
    }
}

}  // namespace
