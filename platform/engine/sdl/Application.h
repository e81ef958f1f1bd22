#pragma once

#include "platform/engine/sdl/SystemLanguage.h"

#include <cstdint>
#include <functional>
#include <ctime>
#include <string>

namespace Engine {

// Facts about the app and the machine it runs on.
class Application {
public:
    static std::string productName() { return "Roadix"; }
    static std::string identifier() { return "com.halvorn.roadix"; }
    static std::string version();
    static std::string platform() { return "Linux"; }

    // The machine's model name from the firmware tables, else the host name, else "Unknown".
    static std::string deviceModel();
    // Same, reading the model from the given file (tests point it elsewhere).
    static std::string DeviceModelFrom(const std::string& productNameFile);
    // The machine's memory in megabytes; 0 when unknown.
    static int systemMemoryMb();

    // From LC_ALL, then LC_MESSAGES, then LANG, as the C library picks them.
    static SystemLanguage systemLanguage();

    // Local wall clock, broken down.
    static std::tm LocalNow();
    // Local wall clock as ticks of 100 ns since 0001-01-01 00:00.
    static std::int64_t LocalNowTicks();
    // Tests put their own local clock in place of the machine's; none goes back to it.
    static void SetLocalClock(std::function<std::int64_t()> clock);

    // Opens a link with the desktop's default handler; false when that failed.
    static bool OpenURL(const std::string& url);
    // Tests put a recorder in place of the desktop's handler; none goes back to it.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
};

} // namespace Engine
