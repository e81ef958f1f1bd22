/*
 * Turns numbers into short player-facing texts and keeps the string pool that text-building
 * callers borrow from. Money goes through ToStringWithSuffixes, which scales large amounts and
 * leaves the rounding to the double ToString; the other overloads widen their argument and
 * forward. Digits come from InvariantNumbers, so the locale plays no part. The per-thread pool is
 * the only state kept between calls.
 */
#include "HalvornTools/Utils/UtilsNumbers.h"

#include "HalvornTools/Utils/InvariantNumbers.h"
#include "HalvornTools/Utils/UtilsMath.h"
#include "platform/engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace HalvornTools::Utils {

namespace {

// One pool per thread, so builders are never handed to two threads.
std::vector<std::string>& BuilderStack()
{
    thread_local std::vector<std::string> pcSB;
    return pcSB;
}

constexpr double powersOf10[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

using HalvornTools::Detail::RoundHalfEven;
using HalvornTools::Detail::TruncToInt;

// Sits beside the imported double overload, so float callers resolve here without widening.
int TruncToInt(float value) { return Engine::Mathf::ToIntSaturated(value); }

std::string Str(int value) { return InvariantNumbers::FormatInt(value); }

} // namespace

std::string ToStringWithSuffixes(double value)
{
    // NaN and infinities must leave here: NaN fails the comparison below, and casting their
    // logarithm to int is undefined.
    if (!std::isfinite(value)) return InvariantNumbers::FormatGeneral(value);
    // Negative amounts of any size take this branch, so -50000 gets no suffix and log10 only sees
    // positive input.
    if (value < 10000) {
        // Passes through a 32-bit integer: far negative amounts saturate.
        if (value < -2147483648.0) return Str(INT32_MIN);
        return Str(Engine::Mathf::RoundToInt(static_cast<float>(value)));
    }

    // For 1234567, a = 6 and b = 2, so the mantissa 1.234567 gets 3 decimals: "1.235M". Values
    // from 10000 up give b >= 1, which keeps suffixes[b - 1] in bounds.
    int a = static_cast<int>(std::log10(value));
    int b = a / 3;
    // Past the last suffix the mantissa grows instead of running off the list.
    if (b > suffixesCount) b = suffixesCount;
    double mantissa = value / std::pow(10.0, 3 * b);
    int decimals = 3 - (a - 3 * b);
    // Negative only once b was capped; ToString would throw on it.
    if (decimals < 0) decimals = 0;
    return ToString(mantissa, decimals) + suffixes[b - 1];
}

std::string ToShownMoney(double amount, bool dollarSign)
{
    std::string text = ToStringWithSuffixes(amount);
    return dollarSign ? "$" + text : text;
}

std::string ToShownMoney(int amount, bool dollarSign) { return ToShownMoney(static_cast<double>(amount), dollarSign); }

std::string ToString(double amount, int decimalPlaces)
{
    if (decimalPlaces < 0 || decimalPlaces > 15) throw std::out_of_range("decimalPlaces must be in 0..15");
    // Larger values, infinities and NaN skip the scaling and are printed unrounded.
    if (std::fabs(amount) < 1e16) {
        double power = powersOf10[decimalPlaces];
        amount = RoundHalfEven(amount * power) / power;
    }
    return InvariantNumbers::FormatGeneral(amount, 15);
}

std::string ToString(float amount, int decimalPlaces) { return ToString(static_cast<double>(amount), decimalPlaces); }

std::string ToShownTime(float seconds)
{
    float s = seconds;
    // Removes the whole units from s and returns their count, so calls must run from the largest
    // unit down.
    auto take = [&s](float unit) {
        int count = TruncToInt(s / unit);
        s = s - static_cast<float>(count) * unit;
        return count;
    };
    int y = take(31536000.0f);
    // Can reach 12, since 360 days is still short of a year.
    int mo = take(2592000.0f);
    int d = take(86400.0f);
    int h = take(3600.0f);
    int mi = take(60.0f);
    int sec = TruncToInt(s);

    // The first match wins, and units it doesn't print are dropped: 90061 seconds gives "1 d 1 h".
    if (y != 0 && mo == 0) return Str(y) + " y";
    if (y != 0 && d != 0) return Str(y) + " y " + Str(mo) + " m " + Str(d) + " d";
    if (y != 0) return Str(y) + " y " + Str(mo) + " m";
    if (mo != 0 && d != 0) return Str(mo) + " m " + Str(d) + " d";
    if (mo != 0) return Str(mo) + " m";
    if (d != 0 && h != 0) return Str(d) + " d " + Str(h) + " h";
    if (d != 0) return Str(d) + " d";
    if (h != 0 && mi == 0) return Str(h) + " h";
    if (h != 0 && sec != 0) return Str(h) + " h " + Str(mi) + " m " + Str(sec) + " s";
    if (h != 0) return Str(h) + " h " + Str(mi) + " m";
    if (mi == 0) return Str(sec) + " s";
    if (sec != 0) return Str(mi) + " m " + Str(sec) + " s";
    return Str(mi) + " m";
}

std::string ToShownPercents(float coef) { return Str(TruncToInt(coef * 100.0f)) + "%"; }

// Binary fractions can fall just short: 0.29 * 100 is slightly below 29 and shows "28%".
std::string ToShownPercents(double coef) { return Str(TruncToInt(coef * 100.0)) + "%"; }

std::string ProgressbarText(int curr, int max) { return Str(curr) + "/" + Str(max); }

float ProgressbarFill(int curr, int max)
{
    // 0 of 0 has no meaningful ratio; show an empty bar instead of a NaN or infinite fill.
    if (max == 0) return 0.0f;
    return Engine::Mathf::Clamp01(static_cast<float>(curr) / static_cast<float>(max));
}

std::string GetPCSB()
{
    auto& stack = BuilderStack();
    if (stack.empty()) return std::string();
    // Moved out before the pop, so the caller owns the buffer outright.
    std::string sb = std::move(stack.back());
    stack.pop_back();
    return sb;
}

void ReturnPCSB(std::string&& sb)
{
    // Clearing here lets GetPCSB hand out pooled strings without checking them.
    sb.clear();
    BuilderStack().push_back(std::move(sb));
}

} // namespace HalvornTools::Utils
