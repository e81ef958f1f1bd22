#pragma once

#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/ECSGame/Controller.h"
#include "HalvornTools/ECSGame/ECSGameTypes.h"
#include "HalvornTools/ECSGame/GameRoot.h"
#include "platform/ecs/World.h"
#include "platform/engine/GameObject.h"
#include "platform/reflect/Registry.h"

#include <memory>
#include <string>
#include <vector>

namespace Tests {

// What the fixture's controllers and views were told, in order: "Name.Hook".
inline std::vector<std::string>& RootJournal()
{
    static std::vector<std::string> calls;
    return calls;
}

// A game root over the type descriptions of one test, so each test discovers only its own
// controllers.
class FixtureRoot : public HalvornTools::ECSGame::GameRootOf<FixtureRoot> {
public:
    static inline const Reflect::Registry* registry = nullptr;
    static inline float interval = 60;

    const Reflect::Registry& types() const override { return *registry; }
    float autosaveInterval() const override { return interval; }
    // Counts the saves asked for, whether they succeed or not.
    bool Save() override
    {
        ++saves;
        return GameRoot::Save();
    }
    int saves = 0;
};

// A fresh registry per test with the framework's types; MakeRoot() adds the root's object.
class RootFixture : public CoreFixture {
protected:
    RootFixture() : types(std::make_unique<Reflect::Registry>("RootFixture"))
    {
        HalvornTools::ECSGame::RegisterECSGameTypes(*types);
        FixtureRoot::registry = types.get();
        FixtureRoot::interval = 60;
        RootJournal().clear();
    }
    ~RootFixture() override { RootJournal().clear(); }
    // The root's world holds controllers described by this registry: it ends first.
    void TearDown() override
    {
        TearDownRoot();
        CoreFixture::TearDown();
    }
    // Ends the root and the world it made, while the descriptions they use still live.
    void TearDownRoot()
    {
        if (rootObject != nullptr) Engine::Object::DestroyImmediate(rootObject);
        rootObject = nullptr;
    }

    FixtureRoot& MakeRoot(const std::function<void(FixtureRoot&)>& beforeAwake = {})
    {
        if (!types->Find<FixtureRoot>())
            types->Class<FixtureRoot>("Tests.FixtureRoot").Base<HalvornTools::ECSGame::GameRoot>();
        rootObject = Engine::GameObject::Create("root");
        if (beforeAwake) {
            rootObject->SetActive(false);
            FixtureRoot* r = rootObject->AddComponent<FixtureRoot>();
            beforeAwake(*r);
            rootObject->SetActive(true);
            return *r;
        }
        return *rootObject->AddComponent<FixtureRoot>();
    }

    std::unique_ptr<Reflect::Registry> types;
    Engine::GameObject* rootObject = nullptr;
};

} // namespace Tests
