#pragma once

#include "platform/reflect/Value.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Reflect {
class Registry;
}

namespace HalvornTools::Analytics {

// (name, value) pairs of one event; values are boxed texts, integers and booleans.
using AnalyticsParameters = std::vector<std::pair<std::string, Reflect::Value>>;

// One analytics back end. Sources register themselves when they are made (Create) and stay
// registered for the process, until Destroy().
class AnalyticsSource {
public:
    virtual ~AnalyticsSource() = default;

    // Makes a source of type T and registers it; the list owns it.
    template <class T, class... Args>
    static T* Create(Args&&... args)
    {
        auto made = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T* raw = made.get();
        Registered().push_back(std::move(made));
        return raw;
    }
    // Every registered source, in the order they were made.
    static std::vector<AnalyticsSource*> sources();
    // Removes (and ends) this source.
    void Destroy();
    // Ends every source (tests, and the end of the process).
    static void DestroyAll() { Registered().clear(); }

    // Matched against AnalyticsSettings::disabledAnalytics.
    virtual std::string ModuleName() const = 0;
    virtual bool ready() const { return true; }
    // Two parameters of one name are an error of the caller (std::invalid_argument).
    virtual void Send(const std::string& eventName, const AnalyticsParameters& parameters) = 0;

    // Describes the base class, so that back ends can name it as theirs.
    static void RegisterType(Reflect::Registry& registry);

protected:
    AnalyticsSource() = default;
    AnalyticsSource(const AnalyticsSource&) = delete;
    AnalyticsSource& operator=(const AnalyticsSource&) = delete;

private:
    static std::vector<std::unique_ptr<AnalyticsSource>>& Registered();
};

} // namespace HalvornTools::Analytics
