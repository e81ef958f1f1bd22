/*
 * Formats a single entry as text, which a row's copy button puts on the clipboard.
 */
#include "HalvornTools/debug/Logs/LogEntry.h"

#include "platform/engine/Format.h"

namespace HalvornTools::DebugTools {

std::string LogEntry::ToString() const
{
    return Engine::Format("{0}:{1}\n{2}", std::string(Engine::LogTypeName(type)), logString, stackTrace);
}

} // namespace HalvornTools::DebugTools
