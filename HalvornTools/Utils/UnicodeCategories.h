#pragma once

// Unicode letter and decimal-digit tests of single UTF-16 code units.
namespace HalvornTools::UnicodeCategories {

bool IsLetter(char16_t unit);
bool IsDigit(char16_t unit);
bool IsLetterOrDigit(char16_t unit);

} // namespace HalvornTools::UnicodeCategories
