#pragma once
// A QR code of a text as a picture, through libqrencode: dark modules on white with the four
// modules of quiet zone a reader needs, each module a square of pixels, so that a phone's camera
// can read a level's link off the screen.
//
//   std::shared_ptr<Engine::Image> qr = Engine::QrCodePicture(link, 4);  // 4 pixels a module
#include <memory>
#include <string>

#include "engine/graphics/image.h"

namespace Engine {

// nullptr when the text is too long for any QR code (about 2,900 bytes at the lowest error
// correction) or the library fails.
std::shared_ptr<Image> QrCodePicture(const std::string& text, int pixelsPerModule);

}  // namespace Engine
