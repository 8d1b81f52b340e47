// Draws every picture and synthesises every sound of the game into one folder.
// Usage: skipmoor_assetgen <output folder>

#include <exception>
#include <iostream>

#include "families.h"

// Checks for a single argument, the output folder, then runs every group of pictures and sounds
// over one shared sink and reports how many files were written or unchanged. The adders run in
// list order, which matters because the level preview reads earlier pictures back from the sink. A
// wrong call returns 2, an exception 1 and success 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output folder>\n";
        return 2;
    }
    try {
        AssetGen::AssetSink sink(argv[1]);
        for (auto add : {AssetGen::AddLevelStyles, AssetGen::AddGoals, AssetGen::AddPlayer,
                         AssetGen::AddIcons, AssetGen::AddPieces, AssetGen::AddInterface,
                         AssetGen::AddSounds, AssetGen::AddMusic, AssetGen::AddContactSheet}) {
            add(sink);
        }
        sink.Finish();
        std::cout << "skipmoor_assetgen: " << sink.FilesWritten() << " files written, "
                  << sink.FilesUnchanged() << " unchanged\n";
    } catch (const std::exception& error) {
        std::cerr << "skipmoor_assetgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
