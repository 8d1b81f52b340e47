#pragma once

#include "asset_sink.h"

// Each family of assets adds its files to the sink; main runs them in this order.
namespace AssetGen {

void AddLevelStyles(AssetSink& sink);  // Images/LevelStyle/<Style>/...
void AddGoals(AssetSink& sink);        // Images/Goals/<Kind>
void AddPlayer(AssetSink& sink);       // Images/Player/...
// Icons/hicolor/<N>x<N>/apps/skipmoor.png: the program's icon, Skip's face, in the desktop's
// sizes (installed as the desktop's icon, not loaded by the game).
void AddIcons(AssetSink& sink);
void AddPieces(AssetSink& sink);     // Images/Pieces/..., Images/Backdrops/...
void AddInterface(AssetSink& sink);  // Images/UI/...
void AddSounds(AssetSink& sink);     // Sounds/...
void AddMusic(AssetSink& sink);      // Music/...

// ContactSheet.png: every picture added so far, labelled, for review.
void AddContactSheet(AssetSink& sink);

}  // namespace AssetGen
