/*
 * Follows analytics events from the static AnalyticsManager::Send to each back end, and checks how
 * the back ends start their SDKs. Every SDK records what it receives as JSON lines in a file of
 * its own, and the tests mostly read those files back. Hub, sources, settings and SDKs are shared
 * static state, so the fixture clears them around each test. RestartRuntime followed by Forget
 * plays a new launch in the middle of a test, while the files and stored preferences remain.
 */
#include "HalvornTools/CoreTypes.h"
#include "HalvornTools/services/Analytics/AnalyticsManager.h"
#include "HalvornTools/services/Integrations/AppMetricaManager.h"
#include "HalvornTools/services/Integrations/AppsFlyerManager.h"
#include "HalvornTools/services/Integrations/FBManager.h"
#include "HalvornTools/services/Integrations/InertIntegrations.h"
#include "HalvornTools/services/Integrations/SdkKeys.h"
#include "HalvornTools/SettingsObjects/HLVSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/AppMetrica.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/sdk/Facebook.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace HalvornTools::Analytics;
using namespace HalvornTools::Integrations;
using Json = nlohmann::ordered_json;

namespace {

// Clears an environment variable for the test and puts back what it was.
class ScopedEnv {
public:
    // A null value unsets the variable. The name is kept as a pointer and not copied, so it has to
    // outlive the object, as a string literal does.
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        // Copied before setenv runs, because the text getenv points to may change or vanish with
        // the next change to the environment.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    // Empty when the variable was not set at all, which is different from being set to an empty
    // text, so the destructor can restore either state.
    std::optional<std::string> old_;
};

class AnalyticsTest : public Tests::EngineFixture {
protected:
    // The base class is built first, so temp can already be used for config_. On the way out
    // Forget runs before these members restore the environment.
    AnalyticsTest()
        : config_("XDG_CONFIG_HOME", (temp / "config").c_str()), apiKey_("ROADIX_APPMETRICA_API_KEY", nullptr),
          devKey_("ROADIX_APPSFLYER_DEV_KEY", nullptr)
    {
        HalvornTools::RegisterCoreTypes(Reflect::Registry::Global());
        std::filesystem::create_directories(temp / "resources");
        // Resources are looked up in a new, empty folder, so no asset of the project can take
        // part.
        Engine::Resources::SetDirectory(temp / "resources");
        Forget();
    }
    ~AnalyticsTest() override { Forget(); }

    // Drops all state kept in statics, as the end of a process would. It leaves the preferences
    // and the event files alone, and the tests of a second launch depend on that.
    static void Forget()
    {
        AnalyticsSource::DestroyAll();
        AnalyticsManager::Reset();
        AnalyticsSettings::ResetInstance();
        AppsFlyerSettings::ResetInstance();
        HalvornTools::HLVSettings::ResetInstance();
        Sdk::AppMetrica::Instance().Reset();
        Sdk::Facebook::Instance().Reset();
        Sdk::AppsFlyer::Instance().Reset();
    }

    // The scene's managers and the hub, as the game scene places them.
    void CreateScene(bool facebook = true)
    {
        // The three managers share this object, and its name is what the attribution SDK is given
        // as its callback receiver.
        Engine::GameObject* object = Engine::GameObject::Create("Integrations");
        object->AddComponent<AppMetricaManager>();
        if (facebook) object->AddComponent<FBManager>();
        object->AddComponent<AppsFlyerManager>();
        Engine::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
    }

    // Returns every record of a back end, including those for starting up and for sending the
    // buffer, in the order they were written.
    static std::vector<Json> Lines(const std::string& backend)
    {
        return Sdk::EventLog::Read(std::filesystem::path(Engine::Files::persistentDataPath()) /
                                   ("events-" + backend + ".jsonl"));
    }
    // The "event" lines only.
    static std::vector<Json> Events(const std::string& backend)
    {
        std::vector<Json> events;
        for (auto& line : Lines(backend))
            if (line.contains("event")) events.push_back(line);
        return events;
    }
    // Expects the result of Events, since each record must have an "event" key to be read here.
    static std::vector<std::string> Names(const std::vector<Json>& events)
    {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e["event"]);
        return names;
    }
    // The raw text lets a search for a key cover the whole file, whatever field it might be in.
    static std::string FileText(const std::string& backend)
    {
        std::ifstream in(std::filesystem::path(Engine::Files::persistentDataPath()) / ("events-" + backend + ".jsonl"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    ScopedEnv config_, apiKey_, devKey_;
};

TEST_F(AnalyticsTest, TheUsedSourcesAreFixedWhenTheSceneStarts)
{
    CreateScene();
    // Adding the components is not enough: the hub gathers its sources in the first frame.
    EXPECT_FALSE(AnalyticsManager::ready());
    Step();
    ASSERT_TRUE(AnalyticsManager::ready());
    const auto& used = *AnalyticsManager::usedSources();
    // Two and not three, as the attribution manager is in the scene but is not used as an
    // analytics source.
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(used[0]->ModuleName(), "APP_METRICA");
    EXPECT_EQ(used[1]->ModuleName(), "FACEBOOK");
    // A source made later is not used.
    Engine::GameObject::Create("Late")->AddComponent<FBManager>();
    Step();
    EXPECT_EQ(AnalyticsManager::usedSources()->size(), 2u);
}

TEST_F(AnalyticsTest, SwitchedOffAndMissingBackEndsAreLeftOut)
{
    // Set before the scene starts, because the list of used sources is fixed then. The entry is
    // the source's module name.
    AnalyticsSettings::instance().disabledAnalytics = {"FACEBOOK"};
    CreateScene();
    Step(1.0f / 60, 3);
    AnalyticsManager::Send("menu_open");
    Step();
    EXPECT_EQ(Names(Events("appmetrica")), std::vector<std::string>{"menu_open"});
    EXPECT_TRUE(Events("facebook").empty());

    // A scene without the social network's manager: left out, without an error.
    RestartRuntime();
    // This also drops the disabled list set above, so here the back end is left out only because
    // its manager is missing.
    Forget();
    CreateScene(false);
    Step();
    ASSERT_EQ(AnalyticsManager::usedSources()->size(), 1u);
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 0);
}

TEST_F(AnalyticsTest, EventsWaitForTheHubAndEachBackEndAndKeepTheirOrder)
{
    Sdk::AppMetrica::Instance().activationFrames = 3;
    // With 3 and 6 frames there is a stretch in which only one back end is ready. That shows each
    // has its own wait: "fourth" reaches the first at once and queues behind three others for the
    // second.
    Sdk::Facebook::Instance().initFrames = 6;
    AnalyticsManager::Send("first", {{"n", 1}}); // before the hub exists
    CreateScene();
    AnalyticsManager::Send("second", {{"n", 2}});
    Step(); // the hub starts; neither back end is ready
    AnalyticsManager::Send("third", {{"n", 3}});
    EXPECT_TRUE(Events("appmetrica").empty());
    // Four frames in all have now run, enough for the first back end but not for the second.
    Step(1.0f / 60, 3);
    EXPECT_EQ(Names(Events("appmetrica")), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(Events("facebook").empty());
    AnalyticsManager::Send("fourth");
    EXPECT_EQ(Names(Events("appmetrica")).back(), "fourth"); // ready: at once
    Step(1.0f / 60, 4);
    EXPECT_EQ(Names(Events("facebook")), (std::vector<std::string>{"first", "second", "third", "fourth"}));
    // In these extra frames an event left in a queue after delivery would show up a second time.
    Step(1.0f / 60, 3);
    EXPECT_EQ(Events("appmetrica").size(), 4u); // each delivered once
}

TEST_F(AnalyticsTest, ParametersKeepTheirNamesAndTypesAndLevelEventsAreSentAtOnce)
{
    CreateScene();
    Step(1.0f / 60, 3);
    AnalyticsManager::Send("level_start", {{"level", 3}, {"mode", std::string("timed")}, {"first", true}});
    AnalyticsManager::Send("coins", {{"amount", 100}});
    AnalyticsManager::Send("bare");
    AnalyticsManager::Send("level_finish", {{"result", std::string("win")}});
    const auto metrica = Events("appmetrica");
    ASSERT_EQ(metrica.size(), 4u);
    // Comparing the dumped text checks order and types together: 3 stays a number, true stays a
    // boolean, and the keys stand as they were sent.
    EXPECT_EQ(metrica[0]["params"].dump(), R"({"level":3,"mode":"timed","first":true})");
    EXPECT_FALSE(metrica[2].contains("params")); // a bare event
    // The SDK's buffer is sent right after each level event, and only then.
    std::vector<std::string> order;
    // Reads Lines and not Events, because the record of a sent buffer has no "event" key and would
    // be filtered out.
    for (const auto& line : Lines("appmetrica"))
        if (line.contains("event")) order.push_back(line["event"]);
        else if (line.contains("sendEventsBuffer")) order.push_back("send");
    EXPECT_EQ(order, (std::vector<std::string>{"level_start", "send", "coins", "bare", "level_finish", "send"}));
    EXPECT_EQ(Sdk::AppMetrica::Instance().buffersSent(), 2);

    const auto facebook = Events("facebook");
    ASSERT_EQ(facebook.size(), 4u);
    // The same bare event differs between the back ends: this one records an empty object where
    // the other leaves the key out.
    EXPECT_EQ(facebook[2]["params"], Json::object()); // the map, empty
    EXPECT_TRUE(facebook[2]["valueToSum"].is_null());
    EXPECT_EQ(facebook[1]["params"]["amount"], 100);

    // A repeated name fails that delivery only.
    AnalyticsManager::Send("twice", {{"a", 1}, {"a", 2}});
    // One exception for each of the two back ends. They are logged and do not leave Send, so the
    // caller carries on.
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 2);
    AnalyticsManager::Send("after");
    EXPECT_EQ(Names(Events("facebook")).back(), "after");
}

TEST_F(AnalyticsTest, TheAnalyticsSdkIsActivatedWithItsFieldsSetByName)
{
    {
        std::filesystem::create_directories(temp / "config" / "Roadix");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the scene reads the key.
        std::ofstream(temp / "config" / "Roadix" / "sdk-keys.json") << R"({"appMetricaApiKey": "0123abcd-file-key"})";
    }
    EXPECT_EQ(SdkKeys::FilePath(), temp / "config" / "Roadix" / "sdk-keys.json");
    CreateScene();
    // No frame has run yet: the activation object is made while the scene is being created, and
    // the manager becomes ready only with the next frame.
    auto* activation = Engine::Object::FindObjectOfType<Sdk::AppMetricaActivation>();
    ASSERT_NE(activation, nullptr);
    EXPECT_EQ(activation->gameObject()->name(), Sdk::AppMetricaActivation::kTypeName);
    EXPECT_EQ(activation->SessionTimeoutSec, 300u);
    EXPECT_EQ(activation->ApiKey, "0123abcd-file-key");
    EXPECT_FALSE(activation->HandleFirstActivationAsUpdate); // a fresh device
    // The default of 1 differs from the expected 0, so this passes only if the start really stored
    // the value.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AppMetricaManager::prefsKey, 1), 0);
    EXPECT_FALSE(AppMetricaManager::instance()->ready);
    Step();
    EXPECT_TRUE(AppMetricaManager::instance()->ready);
    EXPECT_EQ(Sdk::AppMetrica::Instance().config().sessionTimeout, 300u);
    // The key reaches the SDK but never its records or the log.
    EXPECT_EQ(FileText("appmetrica").find("file-key"), std::string::npos);
    for (const auto& entry : logs.entries()) EXPECT_EQ(entry.message.find("file-key"), std::string::npos);

    // Every later start reports its activation as an update; the environment wins over the file.
    ScopedEnv key("ROADIX_APPMETRICA_API_KEY", "env-key");
    // The stored preference survives this restart, and that is what turns the next activation into
    // an update.
    RestartRuntime();
    Forget();
    CreateScene();
    activation = Engine::Object::FindObjectOfType<Sdk::AppMetricaActivation>();
    EXPECT_TRUE(activation->HandleFirstActivationAsUpdate);
    EXPECT_EQ(activation->ApiKey, "env-key");

    // A device that has a level already is never a first launch.
    RestartRuntime();
    Forget();
    // Removes the mark left by the earlier starts, so the stored level alone has to rule out a
    // first launch.
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::SetInt("Level", 4);
    EXPECT_FALSE(AppMetricaManager::firstLaunch());
    CreateScene();
    EXPECT_TRUE(Engine::Object::FindObjectOfType<Sdk::AppMetricaActivation>()->HandleFirstActivationAsUpdate);
}

TEST_F(AnalyticsTest, TheAttributionSdkStartsWithTheRunTimeKeyAndTheStoreId)
{
    ScopedEnv key("ROADIX_APPSFLYER_DEV_KEY", "secret-dev-key");
    // Has to follow the fixture's reset and come before the scene, since the id is handed over
    // when the SDK starts.
    HalvornTools::HLVSettings::instance().appleAppId = "id123";
    CreateScene();
    Step();
    EXPECT_TRUE(Sdk::AppsFlyer::Instance().started());
    const auto lines = Lines("appsflyer");
    // Exactly one init record and then one start record.
    ASSERT_EQ(lines.size(), 2u);
    // The record says only whether a key was given, not what it was.
    EXPECT_EQ(lines[0]["init"]["devKeyGiven"], true);
    EXPECT_EQ(lines[0]["init"]["appId"], "id123");
    EXPECT_EQ(lines[0]["init"]["callbackReceiver"], "Integrations");
    EXPECT_EQ(lines[1]["start"], true);
    EXPECT_EQ(FileText("appsflyer").find("secret"), std::string::npos);

    // Without any key the back end still starts and records.
    RestartRuntime();
    Forget();
    // The object above still restores the variable's earlier state when the test ends.
    unsetenv("ROADIX_APPSFLYER_DEV_KEY");
    CreateScene();
    Step();
    EXPECT_EQ(Lines("appsflyer").back()["start"], true);
    // The file goes on across launches: entries 0 and 1 belong to the first start, so entry 2 is
    // the second start's init.
    EXPECT_EQ(Lines("appsflyer")[2]["init"]["devKeyGiven"], false);
}

TEST_F(AnalyticsTest, InertIntegrationsAnswerNothing)
{
    // An optional tells a callback that never ran from one that answered false.
    std::optional<bool> answer;
    GooglePlayGamesManager::Authenticate(true, [&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(GooglePlayGamesManager::authed());
    auto* ga = Engine::GameObject::Create("GA")->AddComponent<GAManager>();
    ga->Send("x", {});
    // With null there is no source for the hub to use.
    EXPECT_EQ(ga->GetAnalytics(), nullptr);
}

} // namespace
