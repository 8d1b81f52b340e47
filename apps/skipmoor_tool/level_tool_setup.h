#pragma once
// What the commands that build levels share: the level number argument, and the resources,
// settings and level scene a headless level needs.
#include <cstdint>
#include <string_view>

#include "flow/custom_level.h"

#include "tool_args.h"

namespace SkipmoorTool {

// A level number from 1 on; a UsageError otherwise.
int32_t LevelNumber(std::string_view text);
// Whether an argument is a level number rather than a file.
bool IsLevelNumber(std::string_view text);

// A level file pair, read as the editor reads it, so that a bad pair fails with the error it
// gives in play; ready to be played as the custom level.
Skipmoor::CustomLevelFiles ReadLevelPair(std::string_view content, std::string_view settings);

// A settings store in a fresh temporary folder, for commands that never store anything.
void OpenUnwrittenSettings();

// Pictures and levels from --assets (the build's asset folder by default), a settings store that
// is never written, a quiet log and the level scene registered.
void PrepareLevelRuns(const ToolArgs& options);

}  // namespace SkipmoorTool
