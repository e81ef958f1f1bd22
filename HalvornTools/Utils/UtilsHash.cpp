/*
 * Hashes text by feeding alternate UTF-16 units into two running values, merged at the end; the
 * 64-bit form widens that result.
 */
#include "HalvornTools/Utils/UtilsHash.h"

#include "HalvornTools/Utils/Utf16.h"

namespace HalvornTools::Utils {

int32_t TextHashCode(std::string_view text)
{
    std::u16string units = Utf16::FromUtf8(text);
    uint32_t h1 = 5381, h2 = 5381;
    for (size_t i = 0; i < units.size(); i += 2) {
        if (units[i] == 0) break;
        // For "abc", h1 takes a and c, h2 takes b.
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

int64_t ToHash(std::string_view val) { return TextHashCode(val); }

} // namespace HalvornTools::Utils
