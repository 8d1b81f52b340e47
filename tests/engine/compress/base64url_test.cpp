#include "engine/compress/base64url.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64Url, EncodesTheStandardVectorsWithTheUrlAlphabetAndNoPadding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg"},
        {"fo", "Zm8"},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg"},
        {"fooba", "Zm9vYmE"},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xbf", "-_-_"},
        {std::string("\0\0", 2), "AAA"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Engine::Base64UrlEncode(bytes), text);
        EXPECT_EQ(Engine::Base64UrlDecode(text), bytes) << text;
    }
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(Engine::Base64UrlDecode(Engine::Base64UrlEncode(all)), all);
}

TEST(Base64Url, RefusesTextNoEncodingWrites) {
    // Padding, the standard alphabet's '+' and '/', white space, a length of 4n+1, and unused
    // low bits that are set ("Zh" would read as "f" too).
    for (const char* text : {"Zg==", "Zm9v+A", "Zm9v/A", "Zm 9v", "Zm9vY", "Zh", "Zm9"}) {
        EXPECT_FALSE(Engine::Base64UrlDecode(text)) << text;
    }
}

}  // namespace
