#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number texts that never depend on the C locale: "." is the decimal separator everywhere.
namespace HalvornTools::InvariantNumbers {

// Plain digits, a leading "-" when negative, no group separators.
std::string FormatInt(int64_t value);

// The general format: rounded to `precision` significant digits, no trailing zeros, fixed-point
// notation for decimal exponents in (-5, precision), otherwise "1.5E+20" / "1E-05". NaN and the
// infinities print as "NaN", "Infinity" and "-Infinity"; negative zero prints as "0".
std::string FormatGeneral(double value, int precision = 15);

// Parses a real number written in the invariant style: surrounding white space, a leading or a
// trailing sign, parentheses for negative numbers, "." as the decimal point, an exponent, and the
// invariant currency sign "¤"; also "Infinity", "-Infinity" and "NaN". A value too large for the
// type fails; one too small becomes zero.
bool TryParseDouble(std::string_view text, double& result);
bool TryParseFloat(std::string_view text, float& result);

// Integer parse: surrounding white space and a leading sign; fails on overflow.
bool TryParseInt32(std::string_view text, int32_t& result);

} // namespace HalvornTools::InvariantNumbers
