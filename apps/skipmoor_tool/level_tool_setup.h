#pragma once
// What the commands that build levels share: the level number argument, and the resources,
// settings and level scene a headless level needs.
#include <cstdint>
#include <string_view>

#include "tool_args.h"

namespace SkipmoorTool {

// A level number from 1 on; a UsageError otherwise.
int32_t LevelNumber(std::string_view text);

// A settings store in a fresh temporary folder, for commands that never store anything.
void OpenUnwrittenSettings();

// Pictures and levels from --assets (the build's asset folder by default), a settings store that
// is never written, a quiet log and the level scene registered.
void PrepareLevelRuns(const ToolArgs& options);

}  // namespace SkipmoorTool
