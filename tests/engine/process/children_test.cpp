#include "engine/process/children.h"
#include "engine/process/resource_limits.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Engine::RunInChildren;
using namespace std::chrono_literals;
using Answers = std::vector<std::pair<int32_t, std::optional<std::string>>>;

Answers RunAll(const std::vector<int32_t>& numbers, int jobs,
               const std::function<std::string(int32_t)>& work,
               Engine::ChildTimeLimit timeLimit = std::nullopt) {
    Answers answers;
    RunInChildren(
        numbers, jobs, work,
        [&](int32_t n, const std::optional<std::string>& text) { answers.emplace_back(n, text); },
        timeLimit);
    return answers;
}

// Every copy has been waited for: this process has no child left, running or dead.
bool NoChildLeft() { return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }

TEST(RunInChildrenTest, AnswersComeInTheOrderOfTheNumbersWhateverOrderTheyEndIn) {
    // The first numbers take longest, so the later ones end first; more numbers than the
    // runner lets run ahead of the first unanswered one.
    std::vector<int32_t> numbers;
    for (int32_t n = 20; n > 0; --n) numbers.push_back(n);
    const Answers answers = RunAll(numbers, 3, [](int32_t n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(n));
        return std::string(static_cast<size_t>(n), 'x') + std::to_string(n * n);
    });
    ASSERT_EQ(answers.size(), numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
        const int32_t n = numbers[i];
        EXPECT_EQ(answers[i].first, n);
        EXPECT_EQ(answers[i].second,
                  std::string(static_cast<size_t>(n), 'x') + std::to_string(n * n));
    }
    EXPECT_TRUE(NoChildLeft());
}

TEST(RunInChildrenTest, AFailedCopyAnswersNothingAndTheOthersGoOn) {
    const Answers answers = RunAll({0, 1, 2, 3, 4, 5, 6}, 2, [](int32_t n) -> std::string {
        switch (n) {
            case 1: std::abort();
            case 2: std::raise(SIGSEGV); break;
            case 3: throw std::runtime_error("no answer");
            // Ends in the middle of its work as if it had succeeded: exit code 0, nothing said.
            case 4: _exit(0);
            // A long answer, more than a pipe holds at once, with every byte value in it.
            case 5: {
                std::string text(1 << 20, '\0');
                for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 7);
                return text;
            }
            default: break;
        }
        return n == 6 ? std::string() : "fine";
    });
    ASSERT_EQ(answers.size(), 7u);
    EXPECT_EQ(answers[0].second, "fine");
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(answers[static_cast<size_t>(n)].second) << n;
    ASSERT_TRUE(answers[5].second);
    EXPECT_EQ(answers[5].second->size(), 1u << 20);
    EXPECT_EQ((*answers[5].second)[12345], static_cast<char>(12345 * 7));
    EXPECT_EQ(answers[6].second, "") << "an empty answer is an answer";
    EXPECT_TRUE(NoChildLeft());
}

TEST(RunInChildrenTest, ACopyPastTheTimeLimitIsKilledAndAnswersNothing) {
    const Answers answers = RunAll(
        {1, 2, 3}, 3,
        [](int32_t n) {
            if (n == 2) {
                for (;;) pause();  // hangs
            }
            std::this_thread::sleep_for(50ms);  // well within the limit
            return std::to_string(n);
        },
        300ms);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].second, "1");
    EXPECT_FALSE(answers[1].second);
    EXPECT_EQ(answers[2].second, "3");
    EXPECT_TRUE(NoChildLeft());
}

}  // namespace

namespace {

// Copies capped on themselves: one that spins past its CPU time and one that asks for more
// memory than its cap end without an answer; one within both answers.
TEST(ResourceLimitsTest, ACopyPastItsCpuTimeOrMemoryEndsWithoutAnAnswer) {
    const Engine::ResourceLimits limits{1s, size_t{512} << 20};
    const Answers answers = RunAll({0, 1, 2}, 3, [&](int32_t n) -> std::string {
        Engine::LimitThisProcess(limits);
        // Three seconds of CPU time, unless the cap ends it first.
        while (n == 1 && std::clock() < 3 * CLOCKS_PER_SEC) {}
        if (n == 1) return "spun";
        if (n == 2 && Engine::MemoryLimitApplies()) {
            return std::string(size_t{1} << 30, 'x').substr(0, 1);
        }
        return "within";
    });
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].second, "within");
    EXPECT_FALSE(answers[1].second);
    if (Engine::MemoryLimitApplies()) {
        EXPECT_FALSE(answers[2].second);
    }
}

}  // namespace
