#pragma once
// What a worker needs before it checks uploads: the game's pictures and levels (the build's or
// the installed tree's, or --assets), a settings store never written, a quiet log and the level
// scene registered; and the workers' settings.
#include "catalogue/upload_worker.h"
#include "catalogue_args.h"

namespace CatalogueApp {

Skipmoor::Catalogue::WorkerSettings PrepareChecks(const CatalogueArgs& options);

// Seconds since 1970, on the wall clock.
int64_t WallSeconds();

}  // namespace CatalogueApp
