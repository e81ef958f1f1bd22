/*
 * Records initialisation and start of an attribution SDK in its event log, and refuses a start
 * that comes before initialisation.
 */
#include "platform/sdk/AppsFlyer.h"

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

namespace Sdk {

AppsFlyer& AppsFlyer::Instance()
{
    static AppsFlyer sdk;
    return sdk;
}

void AppsFlyer::InitSDK(const std::string& devKey, const std::string& appId, const Engine::Object* callbackReceiver)
{
    initialized_ = true;
    // Only whether a key was given is logged; a null receiver is logged as an empty name.
    log_.Write({{"init",
                 {{"devKeyGiven", !devKey.empty()},
                  {"appId", appId},
                  {"callbackReceiver", callbackReceiver ? callbackReceiver->name() : std::string()}}}});
}

void AppsFlyer::StartSDK()
{
    // An early start leaves the state unchanged and writes no record, so it can be repeated after
    // InitSDK.
    if (!initialized_) {
        Engine::Debug::LogError("AppsFlyer: StartSDK before InitSDK");
        return;
    }
    started_ = true;
    log_.Write({{"start", true}});
}

void AppsFlyer::Reset()
{
    initialized_ = false;
    started_ = false;
}

} // namespace Sdk
