/*
 * Holds the process-wide list that owns the analytics sources. Create() appends to it, sources()
 * hands out plain pointers, and Destroy() or DestroyAll() ends the objects, after which pointers
 * taken earlier dangle.
 */
#include "HalvornTools/services/Analytics/AnalyticsSource.h"

#include "platform/reflect/Registry.h"

#include <algorithm>

namespace HalvornTools::Analytics {

std::vector<std::unique_ptr<AnalyticsSource>>& AnalyticsSource::Registered()
{
    // A function-local static is built at its first use, so registering also works during another
    // file's static initialisation.
    static std::vector<std::unique_ptr<AnalyticsSource>> list;
    return list;
}

std::vector<AnalyticsSource*> AnalyticsSource::sources()
{
    std::vector<AnalyticsSource*> all;
    for (const auto& source : Registered()) all.push_back(source.get());
    return all;
}

void AnalyticsSource::Destroy()
{
    auto& list = Registered();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& s) { return s.get() == this; });
    if (it != list.end()) list.erase(it); // ends this object: nothing may follow here
}

void AnalyticsSource::RegisterType(Reflect::Registry& registry)
{
    // The back ends call this before describing themselves, so it can run several times on one
    // registry.
    if (!registry.Find<AnalyticsSource>()) registry.Class<AnalyticsSource>("HalvornTools.Analytics.AnalyticsSource");
}

} // namespace HalvornTools::Analytics
