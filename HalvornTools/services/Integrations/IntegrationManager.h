#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "HalvornTools/services/Analytics/AnalyticsSource.h"

namespace HalvornTools::Integrations {

// Base of the scene component that starts one outside SDK. A manager of an analytics back end
// makes its source in GetAnalytics(), which runs once when the manager is created, before the
// analytics hub starts.
template <class TSelf>
class IntegrationManager : public ComponentHasInstance<TSelf> {
public:
    void Awake() override
    {
        ComponentHasInstance<TSelf>::Awake();
        GetAnalytics();
    }
    // The source made and registered, or none.
    virtual Analytics::AnalyticsSource* GetAnalytics() { return nullptr; }

protected:
    IntegrationManager() = default;
    IntegrationManager(const IntegrationManager& other) = default;
};

} // namespace HalvornTools::Integrations
