/*
 * Fixes the separator by override, so the grouping results don't depend on the machine's own
 * locale.
 */
#include "engine/util/locale.h"

#include <gtest/gtest.h>

#include <limits>

using Engine::Locale;

TEST(LocaleTest, GroupsByThousandsWithTheLocaleSeparator) {
    Locale::OverrideSeparator(",");
    // The lowest int64_t is included because its magnitude doesn't fit the type, so plain negation
    // would overflow.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1500, "1,500"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-4200, "-4,200"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Locale::Grouped(value), text);
    Locale::OverrideSeparator("\u202f");
    EXPECT_EQ(Locale::Grouped(1500), "1\u202f500");
}

TEST(LocaleTest, NowTextIsNotEmpty) { EXPECT_FALSE(Locale::NowText().empty()); }
