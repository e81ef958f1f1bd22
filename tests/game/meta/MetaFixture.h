#pragma once

#include "HalvornTools/CoreTypes.h"
#include "HalvornTools/services/Analytics/AnalyticsManager.h"
#include "HalvornTools/services/Analytics/AnalyticsSettings.h"
#include "HalvornTools/services/Analytics/AnalyticsSource.h"
#include "HalvornTools/services/Integrations/AppMetricaManager.h"
#include "HalvornTools/SettingsObjects/HLVSettings.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/CarRoot.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Skins/SkinCatalogue.h"
#include "game/meta/Skins/SkinManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/AppMetrica.h"
#include "platform/sdk/EventLog.h"
#include "support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Tests {

// The meta game as the game scene places it: settings, the progress facade, the skin manager
// and the game root over the global type descriptions; the analytics hub with one back end
// that writes its event file.
class MetaFixture : public EngineFixture {
protected:
    using Json = nlohmann::ordered_json;

    MetaFixture()
    {
        HalvornTools::RegisterCoreTypes(Reflect::Registry::Global());
        Roadix::CarRoot::RegisterTypes(Reflect::Registry::Global());
        std::filesystem::create_directories(temp / "resources");
        Engine::Resources::SetDirectory(temp / "resources");
        ForgetAnalytics();
    }
    ~MetaFixture() override { ForgetAnalytics(); }

    void TearDown() override
    {
        EndScene();
        EngineFixture::TearDown();
    }

    static void ForgetAnalytics()
    {
        HalvornTools::Analytics::AnalyticsSource::DestroyAll();
        HalvornTools::Analytics::AnalyticsManager::Reset();
        HalvornTools::Analytics::AnalyticsSettings::ResetInstance();
        HalvornTools::HLVSettings::ResetInstance();
        Sdk::AppMetrica::Instance().Reset();
        Roadix::CarsAnalytics::isWatchedSent = false;
        Roadix::CarsAnalytics::levelStartTime = 0;
        Roadix::CarsAnalytics::gameMode.clear();
    }

    Roadix::CarRoot& MakeScene()
    {
        settings = Roadix::Settings::CreateSceneObject();
        meta = std::make_unique<Roadix::PlayerMeta>(settings);
        skinsObject = Engine::GameObject::Create("Skins");
        skins = skinsObject->AddComponent<Roadix::SkinManager>();
        skins->skins = Roadix::SkinCatalogue::Default();
        skins->colorRepository = Roadix::UIGarageColorRepository::Default();
        skins->playerMeta = meta.get();
        return MakeRoot();
    }

    // The root alone, as after a restart of the app (the scene's other objects stay).
    Roadix::CarRoot& MakeRoot()
    {
        rootObject = Engine::GameObject::Create("CarRoot");
        rootObject->SetActive(false);
        root = rootObject->AddComponent<Roadix::CarRoot>();
        root->DI_playerMeta = meta.get();
        root->DI_skinManager = skins;
        rootObject->SetActive(true);
        skins->previews.clear();
        skins->Init();
        return *root;
    }

    void EndRoot()
    {
        if (rootObject != nullptr) Engine::Object::DestroyImmediate(rootObject);
        rootObject = nullptr;
        root = nullptr;
    }

    void EndScene()
    {
        EndRoot();
        if (analyticsObject != nullptr) Engine::Object::DestroyImmediate(analyticsObject);
        if (skinsObject != nullptr) Engine::Object::DestroyImmediate(skinsObject);
        if (settings != nullptr) Engine::Object::DestroyImmediate(settings->gameObject());
        analyticsObject = skinsObject = nullptr;
        settings = nullptr;
        skins = nullptr;
    }

    // The hub and one back end, ready after a frame.
    void StartAnalytics()
    {
        analyticsObject = Engine::GameObject::Create("Analytics");
        analyticsObject->AddComponent<HalvornTools::Integrations::AppMetricaManager>();
        analyticsObject->AddComponent<HalvornTools::Analytics::AnalyticsManager>();
        Step();
    }

    // The events the back end wrote to its file, in order.
    static std::vector<Json> Events()
    {
        std::vector<Json> events;
        for (auto& line :
             Sdk::EventLog::Read(std::filesystem::path(Engine::Files::persistentDataPath()) / "events-appmetrica.jsonl"))
            if (line.contains("event")) events.push_back(line);
        return events;
    }

    // "name params" of each event written so far, after a frame for the hub to pass them on.
    std::vector<std::string> Sent()
    {
        Step();
        std::vector<std::string> out;
        for (const auto& e : Events())
            out.push_back(e["event"].get<std::string>() + (e.contains("params") ? " " + e["params"].dump() : ""));
        return out;
    }

    Roadix::Settings* settings = nullptr;
    std::unique_ptr<Roadix::PlayerMeta> meta;
    Engine::GameObject* skinsObject = nullptr;
    Roadix::SkinManager* skins = nullptr;
    Engine::GameObject* rootObject = nullptr;
    Roadix::CarRoot* root = nullptr;
    Engine::GameObject* analyticsObject = nullptr;
};

} // namespace Tests
