#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "HalvornTools/Reflection/ReflectionUtils.h"
#include "HalvornTools/services/Analytics/AnalyticsSettings.h"
#include "HalvornTools/services/Analytics/AnalyticsSource.h"

#include <optional>
#include <string>
#include <vector>

namespace HalvornTools::Analytics {

// The one entry point for analytics events: an event is sent once and delivered to every back
// end in use. The back ends in use are fixed when the scene starts: every instantiable
// described subclass of AnalyticsSource that has a registered source whose module is not
// switched off. Events sent before the hub or a back end is ready wait, frame by frame, and
// are delivered, in the order they were sent, once it is; nothing is dropped.
class AnalyticsManager : public ComponentHasInstance<AnalyticsManager> {
public:
    static void Send(const std::string& name, const AnalyticsParameters& parameters = {});
    static bool ready();
    static AnalyticsSettings& settings() { return AnalyticsSettings::instance(); }
    static std::vector<ReflectionUtils::Type> GetSourceTypes(bool editModeWay = false);
    static std::vector<AnalyticsSource*> GetUsedSources();
    // The sources in use; none until the hub has started.
    static const std::optional<std::vector<AnalyticsSource*>>& usedSources() { return usedSources_; }
    // Forgets the sources in use and every waiting event (tests; a new process starts so).
    static void Reset();

    // After every scene object has been made, so every back end has registered its source.
    void Start() override;

private:
    static inline std::optional<std::vector<AnalyticsSource*>> usedSources_;
};

} // namespace HalvornTools::Analytics
