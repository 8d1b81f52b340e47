#pragma once

#include <cairo.h>

#include "color.h"

// Heads of the dogs and busts of the citizens that appear as goal items.
namespace AssetGen::Critters {

enum class DogExtra { None, Mask, Collar, Crown };

struct DogLook {
    Color Fur;
    Color Ears;
    DogExtra Extra = DogExtra::None;
    bool Angry = false;
    bool Tongue = false;
    double Scale = 1.0;  // 1 fills most of a CELL frame
};

struct PersonLook {
    Color Skin;
    Color Hair;
    Color Shirt;
    bool Bun = false;  // hair up in a bun, otherwise a short cut with a fringe
};

// A dog's head centred on (cx, cy).
void PaintDog(cairo_t* cr, double cx, double cy, const DogLook& look);
// A waving citizen, head and shoulders, centred on (cx, cy).
void PaintPerson(cairo_t* cr, double cx, double cy, const PersonLook& look);

}  // namespace AssetGen::Critters
