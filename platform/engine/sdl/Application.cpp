/*
 * Answers questions about the machine from firmware files, the environment, SDL and the C library,
 * asking afresh on each call. Two function-local statics hold replaceable hooks, one for the local
 * clock behind LocalNowTicks and one for opening links. While a hook is set it answers instead of
 * the machine, and storing an empty function brings the machine's answer back.
 */
#include "platform/engine/sdl/Application.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#ifndef ROADIX_VERSION
#define ROADIX_VERSION "0.1.0"
#endif

namespace Engine {

namespace {

std::string Trim(std::string s)
{
    const char* space = " \t\r\n";
    const auto first = s.find_first_not_of(space);
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(space);
    // Both positions are inclusive, hence the + 1: " ab\n" gives first 1 and last 2, so two
    // characters are kept.
    return s.substr(first, last - first + 1);
}

// Firmware fills unset fields with placeholders rather than leaving them empty.
bool IsPlaceholder(const std::string& model)
{
    return model.empty() || model == "To be filled by O.E.M." || model == "System Product Name"
        || model == "Default string" || model == "None";
}

} // namespace

std::string Application::version() { return ROADIX_VERSION; }

std::string Application::DeviceModelFrom(const std::string& productNameFile)
{
    // Only the first line counts. A file that cannot be opened leaves the model empty, which
    // passes for a placeholder and leads on to the host name.
    std::ifstream file(productNameFile);
    std::string model;
    if (file) std::getline(file, model);
    model = Trim(model);
    if (!IsPlaceholder(model)) return model;

    // Zero-filled and offered one byte short, so the name stays terminated even when gethostname
    // cuts it.
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0) {
        std::string name = Trim(host);
        if (!name.empty()) return name;
    }
    return "Unknown";
}

std::string Application::deviceModel()
{
    return DeviceModelFrom("/sys/devices/virtual/dmi/id/product_name");
}

int Application::systemMemoryMb()
{
    const int mb = SDL_GetSystemRAM();
    return mb > 0 ? mb : 0;
}

SystemLanguage Application::systemLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, and the next one is tried.
        const char* value = std::getenv(variable);
        if (value && *value) return SystemLanguageFromLocale(value);
    }
    return SystemLanguageFromLocale("C");
}

std::tm Application::LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

namespace {
std::function<std::int64_t()>& LocalClock()
{
    static std::function<std::int64_t()> clock;
    return clock;
}
} // namespace

void Application::SetLocalClock(std::function<std::int64_t()> clock) { LocalClock() = std::move(clock); }

std::int64_t Application::LocalNowTicks()
{
    // The hook's value is returned as it is, so it must already be local ticks since 0001-01-01.
    if (LocalClock()) return LocalClock()();
    using namespace std::chrono;
    // One reading supplies both the offset and the ticks, so they describe the same instant.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff: the local offset from UTC in force at that instant, daylight saving included.
    const auto sinceEpoch = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(now.time_since_epoch());
    constexpr std::int64_t ticksPerSecond = 10'000'000;
    constexpr std::int64_t epochTicks = 621'355'968'000'000'000; // 1970-01-01 in ticks since 0001-01-01
    // At 1970-01-01 00:00 UTC with an offset of 3600 seconds this gives 621'355'968'000'000'000 +
    // 0 + 36'000'000'000, which is 01:00 local time.
    return epochTicks + sinceEpoch.count() + static_cast<std::int64_t>(local.tm_gmtoff) * ticksPerSecond;
}

namespace {

std::function<bool(const std::string&)>& UrlOpener()
{
    static std::function<bool(const std::string&)> opener;
    return opener;
}

} // namespace

bool Application::OpenURL(const std::string& url)
{
    // Refused before the hook is consulted, so a recorder is not called for an empty link.
    if (url.empty()) return false;
    if (UrlOpener()) return UrlOpener()(url);
    return SDL_OpenURL(url.c_str()) == 0;
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { UrlOpener() = std::move(opener); }

} // namespace Engine
