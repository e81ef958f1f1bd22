#pragma once

#include <string>

// Short texts for numbers shown to players: money with thousands suffixes, durations,
// percentages, fixed-decimal numbers, progress bars. "." is the decimal separator whatever the
// locale.
namespace HalvornTools::Utils {

// The 16 thousands suffixes; entry i stands for 10 to the power 3(i + 1). ah and aj are skipped.
inline constexpr const char* suffixes[] = {"K",  "M",  "B",  "T",  "aa", "ab",   "ac",   "ad",
                                           "ae", "af", "ag", "ai", "ak", "MTTT", "BTTT", "TTTT"};
inline constexpr int suffixesCount = 16;

// Below 10000: the value rounded to an integer, halves to even. From there on at most four
// significant digits and a suffix: 123456 -> "123.5K", 1234567 -> "1.235M", 999999 -> "1000K".
// Amounts past the last suffix keep "TTTT" with a longer mantissa.
std::string ToStringWithSuffixes(double value);

std::string ToShownMoney(double amount, bool dollarSign = true);
std::string ToShownMoney(int amount, bool dollarSign = true);

// Rounded to decimalPlaces (0..15, else std::out_of_range), halves to even, and printed in the
// general 15-digit format without trailing zeros.
std::string ToString(double amount, int decimalPlaces);
std::string ToString(float amount, int decimalPlaces);

// Years (365 days), months (30 days), days, hours, minutes, seconds: at most three units,
// such as "1 y 1 m 1 d", "1 d 3 h", "1 h 1 m 1 s", "59 s".
std::string ToShownTime(float seconds);

// coef x 100 truncated toward zero: 0.5 -> "50%".
std::string ToShownPercents(float coef);
std::string ToShownPercents(double coef);

// "curr/max", and curr / max as a fill in 0..1 (0 when max is 0).
std::string ProgressbarText(int curr, int max);
float ProgressbarFill(int curr, int max);

// Writes a progress bar into a text label and a fill image; either may be absent (null).
// The label takes its text through SetText(text) or a `text` field, the image its fill through
// SetFillAmount(fill) or a `fillAmount` field.
template <class TLabel, class TImage>
void ShowProgressbar(int curr, int max, TLabel* label, TImage* progressFill)
{
    if (label) {
        if constexpr (requires { label->SetText(std::string()); }) {
            label->SetText(ProgressbarText(curr, max));
        } else {
            label->text = ProgressbarText(curr, max);
        }
    }
    if (progressFill) {
        if constexpr (requires { progressFill->SetFillAmount(0.0f); }) {
            progressFill->SetFillAmount(ProgressbarFill(curr, max));
        } else {
            progressFill->fillAmount = ProgressbarFill(curr, max);
        }
    }
}

// Pool of text builders for repeated text building: take one, append, read, give it back
// (cleared, its capacity kept for the next user). Nested users each get their own builder;
// each thread has its own pool.
std::string GetPCSB();
void ReturnPCSB(std::string&& sb);

} // namespace HalvornTools::Utils
