#include "engine/lang/plural_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

struct RuleCase {
    const char* Expression;
    std::vector<std::pair<uint64_t, uint64_t>> CountsAndForms;
};

// The rules of the game's languages as msginit writes them, and the counts that tell them apart.
const RuleCase RULES[] = {
    {"(n != 1)", {{0, 1}, {1, 0}, {2, 1}}},
    {"(n > 1)", {{0, 0}, {1, 0}, {2, 1}}},  // French, Brazilian Portuguese
    {"0", {{1, 0}, {7, 0}}},                // Japanese, Korean, Chinese
    {"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
     {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 2}, {21, 0}, {22, 1}, {111, 2}, {0, 2}}},
    {"(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
     {{1, 0}, {2, 1}, {5, 2}, {12, 2}, {21, 2}, {22, 1}}},  // Polish
    {"!(n <= 3) + 2 * (n % 0)", {{3, 0}, {4, 1}}},          // division by zero counts as 0
    {"n >= 2 ? n - 1 : 9 / 3", {{0, 3}, {5, 4}}},
};

TEST(PluralRule, PicksTheFormOfEachLanguagesRule) {
    for (const RuleCase& rule : RULES) {
        const std::optional<PluralRule> parsed = PluralRule::Parse(rule.Expression);
        ASSERT_TRUE(parsed) << rule.Expression;
        for (const auto& [count, form] : rule.CountsAndForms)
            EXPECT_EQ(parsed->FormFor(count), form) << rule.Expression << " for " << count;
    }
}

TEST(PluralRule, RefusesWhatIsNoExpression) {
    for (const char* bad :
         {"", "n !", "(n != 1", "n != 1)", "n ? 1", "x == 1", "n === 1", "n <> 1", "1 2"})
        EXPECT_FALSE(PluralRule::Parse(bad)) << bad;
    // Deep nesting is refused rather than run down the stack.
    EXPECT_FALSE(PluralRule::Parse(std::string(100000, '(') + "n" + std::string(100000, ')')));
    EXPECT_FALSE(PluralRule::Parse(std::string(100000, '!') + "n"));
}

}  // namespace
}  // namespace Engine
