/*
 * Turns a language value into its name and a POSIX locale name into a language value, each with
 * the help of a fixed table. Locale text is lower-cased, the C and POSIX locales are settled
 * first, and then the code in front of the first separator decides. Chinese also looks at what
 * follows the code, to tell the two scripts apart. Nothing is stored between calls, and a locale
 * that matches nothing ends as Unknown.
 */
#include "platform/engine/sdl/SystemLanguage.h"

#include <cctype>
#include <utility>

namespace Engine {

namespace {

// ToString searches this list from the front. A value added to the enum but not here would come
// out as "Unknown".
constexpr std::pair<SystemLanguage, std::string_view> kNames[] = {
    {SystemLanguage::Afrikaans, "Afrikaans"}, {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Basque, "Basque"}, {SystemLanguage::Belarusian, "Belarusian"},
    {SystemLanguage::Bulgarian, "Bulgarian"}, {SystemLanguage::Catalan, "Catalan"},
    {SystemLanguage::Chinese, "Chinese"}, {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"}, {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"}, {SystemLanguage::Estonian, "Estonian"},
    {SystemLanguage::Faroese, "Faroese"}, {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"}, {SystemLanguage::German, "German"},
    {SystemLanguage::Greek, "Greek"}, {SystemLanguage::Hebrew, "Hebrew"},
    {SystemLanguage::Hungarian, "Hungarian"}, {SystemLanguage::Icelandic, "Icelandic"},
    {SystemLanguage::Indonesian, "Indonesian"}, {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"}, {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Latvian, "Latvian"}, {SystemLanguage::Lithuanian, "Lithuanian"},
    {SystemLanguage::Norwegian, "Norwegian"}, {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"}, {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"}, {SystemLanguage::SerboCroatian, "SerboCroatian"},
    {SystemLanguage::Slovak, "Slovak"}, {SystemLanguage::Slovenian, "Slovenian"},
    {SystemLanguage::Spanish, "Spanish"}, {SystemLanguage::Swedish, "Swedish"},
    {SystemLanguage::Thai, "Thai"}, {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Ukrainian, "Ukrainian"}, {SystemLanguage::Vietnamese, "Vietnamese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Hindi, "Hindi"}, {SystemLanguage::Unknown, "Unknown"},
};

// ISO 639-1 codes (and the old "no"/"iw"/"in") as they lead POSIX locale names.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic}, {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech}, {"da", SystemLanguage::Danish}, {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English}, {"et", SystemLanguage::Estonian}, {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish}, {"fr", SystemLanguage::French}, {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek}, {"he", SystemLanguage::Hebrew}, {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic}, {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian}, {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean}, {"lv", SystemLanguage::Latvian}, {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian}, {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish}, {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian}, {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak}, {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish}, {"sv", SystemLanguage::Swedish}, {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish}, {"uk", SystemLanguage::Ukrainian}, {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi}, {"zh", SystemLanguage::Chinese},
};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for bytes above 127.
std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string ToString(SystemLanguage language)
{
    for (const auto& [value, name] : kNames)
        if (value == language) return std::string(name);
    return "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale)
{
    // "ll_CC.codeset@modifier": the language is the part before any of "_.@-".
    const std::string text = Lower(locale);
    // These names carry no language code. Without this line "C.UTF-8" would be cut to "c", miss
    // the table and give Unknown. Whole-name or "c." matching keeps "ca_ES" and "cs_CZ" out of it.
    if (text == "c" || text.starts_with("c.") || text == "posix") return SystemLanguage::English;
    const std::size_t end = text.find_first_of("_.@-");
    // Without a separator, end is npos and substr keeps the whole text: "de" stays "de", while
    // "de_AT.UTF-8" becomes "de".
    const std::string code = text.substr(0, end);
    if (code == "zh") {
        // Traditional script for Taiwan, Hong Kong and Macau, or an explicit Hant.
        const std::string rest = end == std::string::npos ? std::string() : text.substr(end);
        // The script may stand anywhere in the rest, but a region counts only directly after the
        // language. So "zh_TW.UTF-8" leaves "_tw.utf-8" and is Traditional, while "zh_Hans_HK"
        // leaves "_hans_hk", fails this test and becomes Simplified below.
        if (rest.find("hant") != std::string::npos || rest.starts_with("_tw") || rest.starts_with("_hk")
            || rest.starts_with("_mo"))
            return SystemLanguage::ChineseTraditional;
        if (rest.find("hans") != std::string::npos || rest.starts_with("_cn") || rest.starts_with("_sg"))
            return SystemLanguage::ChineseSimplified;
        // Plain "zh", or a rest that settles neither script, stays the general value.
        return SystemLanguage::Chinese;
    }
    // The whole code must match, not just its start: "fil_PH" gives "fil", which is not taken for
    // "fi" and ends as Unknown.
    for (const auto& [c, language] : kCodes)
        if (c == code) return language;
    return SystemLanguage::Unknown;
}

} // namespace Engine
