/*
 * Turns the current call stack into text using the C library's backtrace functions and the C++
 * ABI's demangler.
 */
#include "platform/engine/StackTrace.h"

#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>

namespace Engine {

std::string Demangle(const char* mangled)
{
    if (!mangled) return {};
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

std::string CaptureStackTrace(int skip, int maxFrames)
{
    constexpr int kCapacity = 64;
    void* frames[kCapacity];
    int count = backtrace(frames, kCapacity);
    // The array and its strings are one allocation, so a single free releases them all.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    if (!symbols) return {};

    std::string text;
    int written = 0;
    // Frame 0 is this function itself, so a skip of 1 starts at frame 2 and leaves out the direct
    // caller too.
    for (int i = skip + 1; i < count && written < maxFrames; ++i, ++written) {
        // Lines look like "binary(mangled+0x1f) [0xaddr]"; show the function when there is one.
        std::string line = symbols.get()[i];
        auto open = line.find('(');
        auto plus = line.find('+', open == std::string::npos ? 0 : open);
        std::string name;
        // A line with nothing between the parenthesis and the plus, as in "binary(+0x1f)", is kept
        // whole.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1)
            name = Demangle(line.substr(open + 1, plus - open - 1).c_str());
        else
            name = line;
        text += "at ";
        text += name;
        text += '\n';
    }
    return text;
}

} // namespace Engine
