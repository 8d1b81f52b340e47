/*
 * Checks two pure decisions about drawing: which renderer a text setting asks for, with a warning
 * for a word it doesn't know, and whether a renderer's name denotes software drawing.
 */
#include "engine/graphics/renderer_choice.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RendererChoiceTest, TheVariableAsksForARendererOrLeavesTheChoice) {
    struct Case {
        const char* Value;
        RendererRequest Expected;
        bool Warns;
    };
    // A null and an empty value both leave the choice open silently; an unknown word does too, but
    // warns.
    const Case cases[] = {{nullptr, RendererRequest::Automatic, false},
                          {"", RendererRequest::Automatic, false},
                          {"software", RendererRequest::Software, false},
                          {"accelerated", RendererRequest::Accelerated, false},
                          {"opengl", RendererRequest::Automatic, true}};
    for (const Case& c : cases) {
        std::string warning;
        EXPECT_EQ(ParseRendererRequest(c.Value, warning), c.Expected) << (c.Value ? c.Value : "");
        EXPECT_EQ(!warning.empty(), c.Warns);
    }
}

TEST(RendererChoiceTest, SoftwareRasterisersAreToldFromGpus) {
    for (const char* software :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa DRI swrast", "Software Rasterizer"})
        EXPECT_TRUE(IsSoftwareRasteriser(software)) << software;
    // The first name contains LLVM, as llvmpipe's does, so that word alone can't decide. An empty
    // name counts as no software rasteriser.
    for (const char* gpu :
         {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)",
          "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060", ""})
        EXPECT_FALSE(IsSoftwareRasteriser(gpu)) << gpu;
}

}  // namespace
}  // namespace Engine
