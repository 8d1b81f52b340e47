#pragma once
// The texts that do not fit the box they are laid out in, each measured as wide and as tall as
// it is drawn: "Name \"words\"" for each (the kit's own check, game_ui/fitted_text.h).
#include "game_ui/fitted_text.h"

using Skipmoor::UiKit::TextsOutsideTheirBoxes;
