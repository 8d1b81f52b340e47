/*
 * Formats whole numbers and the current time by the conventions of the environment's locale. Each
 * locale item is read at its first use and kept for the life of the process, so later changes to
 * the environment have no effect. A separator set by OverrideSeparator is looked at on each call
 * and wins.
 */
#include "engine/util/locale.h"

#include <langinfo.h>
#include <locale.h>

#include <ctime>
#include <optional>

namespace Engine {
namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> separator;
    return separator;
}

// Reads the environment's locale without touching the process-wide one, which the level
// loader's number parsing relies on.
std::string FromEnvironment(nl_item item, int mask, const std::string& fallback) {
    locale_t locale = newlocale(mask, "", static_cast<locale_t>(nullptr));
    if (!locale) return fallback;
    // The text belongs to the locale object, so it is copied before that is freed.
    std::string value = nl_langinfo_l(item, locale);
    freelocale(locale);
    return value.empty() ? fallback : value;
}

}  // namespace

const std::string& Locale::ThousandsSeparator() {
    static const std::string environment = FromEnvironment(THOUSEP, LC_NUMERIC_MASK, ",");
    return Override() ? *Override() : environment;
}

void Locale::OverrideSeparator(std::string separator) { Override() = std::move(separator); }

std::string Locale::Grouped(int64_t value) {
    // Negating the smallest int64_t would overflow, so 1 is added before the negation and again
    // after: -1234 becomes 1233, then 1234.
    std::string digits =
        std::to_string(value < 0 ? -(value + 1) + 1ull : static_cast<uint64_t>(value));
    std::string out;
    // The first group takes the odd digits: 1234567 has 7, so lead is 1 and the result
    // "1,234,567". With 6 digits lead is 3, which avoids a leading separator.
    size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out += digits.substr(0, lead);
    for (size_t at = lead; at < digits.size(); at += 3)
        out += ThousandsSeparator() + digits.substr(at, 3);
    return value < 0 ? "-" + out : out;
}

std::string Locale::NowText() {
    static const std::string format = FromEnvironment(D_T_FMT, LC_TIME_MASK, "%c");
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[128];
    size_t length = std::strftime(text, sizeof text, format.c_str(), &local);
    // strftime returns 0 when the text does not fit, and the buffer's content is then unspecified.
    return length ? std::string(text, length) : std::string();
}

}  // namespace Engine
