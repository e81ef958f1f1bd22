/*
 * Drives the notification manager through scheduling, cancelling, delivery and restarts without
 * real time passing. The fixture supplies the clock and collects what would be displayed, so a
 * test moves `now` and then steps the engine to let due entries come out. The schedule lives in a
 * JSON file in the temporary data folder, which survives RestartRuntime and carries entries and
 * the next id from one run to the next. The last test removes the recording display to reach the
 * path that writes to the log.
 */
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/notifications/DesktopNotifier.h"
#include "platform/sdk/notifications/NotificationsManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Sdk::Notifications::LocalDateTime;
using Sdk::Notifications::LocalNotification;
using Sdk::Notifications::NotificationChannel;
using Sdk::Notifications::NotificationsManager;
using Sdk::Notifications::PendingNotification;

// The manager on a manual clock, with what it shows recorded instead of put on the desktop.
class NotificationsManagerTest : public Tests::EngineFixture {
protected:
    // The base constructor has already started the engine, but no manager exists until Make(), so
    // both hooks are in place before the first one is created.
    NotificationsManagerTest()
    {
        NotificationsManager::SetClock([this] { return now; });
        NotificationsManager::SetDisplay([this](const PendingNotification& p) { shown.push_back(p); });
    }
    // The hooks are static and capture this fixture, so they must be cleared before it goes.
    // TearDown has ended the engine by then.
    ~NotificationsManagerTest() override
    {
        NotificationsManager::SetClock({});
        NotificationsManager::SetDisplay({});
    }

    // Initialize also reads back the saved schedule, so calling this after RestartRuntime stands
    // for the next launch of the game.
    NotificationsManager* Make()
    {
        auto* manager = Engine::GameObject::Create("Notifications")->AddComponent<NotificationsManager>();
        manager->Initialize({{"main", "Main", "Game events"}});
        return manager;
    }
    // Returns the id the manager assigned. The manager must be initialized, since
    // CreateNotification gives an empty optional before that.
    int Schedule(NotificationsManager* manager, const std::string& title, LocalDateTime when)
    {
        std::optional<LocalNotification> n = manager->CreateNotification();
        EXPECT_TRUE(n.has_value());
        n->title = title;
        n->body = title + " body";
        n->deliveryTime = when;
        return manager->ScheduleNotification(*n).id;
    }
    // Parses the file anew at each call, so checks see what has been saved and not the manager's
    // memory.
    nlohmann::json File() const
    {
        return nlohmann::json::parse(Engine::Files::ReadAllText(NotificationsManager::FilePath()));
    }

    // Moves only when a test assigns it; Step() advances frames but not this clock.
    LocalDateTime now = LocalDateTime::FromParts(2025, 6, 1, 12, 0, 0);
    std::vector<PendingNotification> shown;
};

TEST_F(NotificationsManagerTest, TheScheduleIsKeptInTheDataFolderAndIdsStayUniqueAcrossRuns)
{
    NotificationsManager* manager = Make();
    const int first = Schedule(manager, "first", now.AddMinutes(10));
    const int second = Schedule(manager, "second", now.AddMinutes(20));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(manager->CancelNotification(first));
    // An id can be cancelled once; a repeated or unknown id returns false.
    EXPECT_FALSE(manager->CancelNotification(first));
    EXPECT_FALSE(manager->CancelNotification(77));

    const nlohmann::json file = File();
    // Cancelling id 1 does not give the number back: two were handed out, so the next is 3, also
    // after the restart below.
    EXPECT_EQ(file["nextId"], 3);
    ASSERT_EQ(file["channels"].size(), 1u);
    EXPECT_EQ(file["channels"][0]["description"], "Game events");
    ASSERT_EQ(file["scheduled"].size(), 1u);
    EXPECT_EQ(file["scheduled"][0]["title"], "second");
    EXPECT_EQ(file["scheduled"][0]["channelId"], "main");
    EXPECT_EQ(file["scheduled"][0]["deliveryTicks"], now.AddMinutes(20).ticks);

    RestartRuntime();
    // The pointer from before the restart belongs to the engine that has ended, so a new manager
    // is made and used from here on.
    NotificationsManager* again = Make();
    ASSERT_EQ(again->scheduled().size(), 1u);
    EXPECT_EQ(again->scheduled()[0].id, second);
    EXPECT_EQ(again->scheduled()[0].notification.body, "second body");
    EXPECT_EQ(Schedule(again, "third", now.AddMinutes(30)), 3);
}

TEST_F(NotificationsManagerTest, DueNotificationsAreShownOnceWhileTheGameRuns)
{
    NotificationsManager* manager = Make();
    Schedule(manager, "later", now.AddMinutes(60));
    // Scheduled second but due first, so delivery must go by time and not by position in the list.
    Schedule(manager, "soon", now.AddMinutes(5));
    Step();
    EXPECT_TRUE(shown.empty());

    // The clock now equals the delivery time exactly, and that already counts as due.
    now = now.AddMinutes(5);
    Step();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].notification.title, "soon");
    EXPECT_EQ(File()["scheduled"].size(), 1u);
    // Ten more frames at the same clock time must not show it again, as it left the schedule when
    // it was shown.
    Step(1.0f / 60, 10);
    EXPECT_EQ(shown.size(), 1u);

    now = now.AddDays(1);
    Step();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].notification.title, "later");
    EXPECT_TRUE(manager->scheduled().empty());
    EXPECT_TRUE(File()["scheduled"].empty());
}

TEST_F(NotificationsManagerTest, WhatFellDueWhileTheGameWasClosedIsShownAtTheNextStart)
{
    Schedule(Make(), "b", now.AddMinutes(90));
    Schedule(Engine::GameObject::Find("Notifications")->GetComponent<NotificationsManager>(), "a", now.AddMinutes(30));
    Schedule(Engine::GameObject::Find("Notifications")->GetComponent<NotificationsManager>(), "c", now.AddDays(3));
    RestartRuntime();

    // Two hours on, "a" (30 minutes) and "b" (90 minutes) are overdue, while "c" is three days
    // out.
    now = now.AddMinutes(120);
    Make();
    // Loading alone shows nothing; overdue entries come out in the first frame.
    EXPECT_TRUE(shown.empty());
    Step();
    // In the order they fell due; the one still ahead stays scheduled.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].notification.title, "a");
    EXPECT_EQ(shown[1].notification.title, "b");
    ASSERT_EQ(File()["scheduled"].size(), 1u);
    EXPECT_EQ(File()["scheduled"][0]["title"], "c");
}

TEST_F(NotificationsManagerTest, NothingIsScheduledBeforeInitializeAndABrokenFileStartsEmpty)
{
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<NotificationsManager>();
    EXPECT_FALSE(bare->CreateNotification().has_value());
    EXPECT_THROW(bare->ScheduleNotification(LocalNotification{}), std::logic_error);

    // The JSON is cut off in the middle of an entry, so it fails to parse as a whole. The manager
    // logs one error, starts with an empty schedule and can still save over the file.
    Engine::Files::WriteAllText(NotificationsManager::FilePath(), "{\"nextId\": 4, \"scheduled\": [{\"id\": ");
    NotificationsManager* manager = Make();
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "could not be read"), 1);
    EXPECT_TRUE(manager->scheduled().empty());
    Schedule(manager, "fresh", now.AddMinutes(1));
    EXPECT_EQ(File()["scheduled"].size(), 1u);
    EXPECT_EQ(manager->authorizationStatus(), Sdk::Notifications::AuthorizationStatus::Granted);
}

// Without a session bus the desktop cannot show anything: the notification goes to the log,
// and that is not an error.
TEST_F(NotificationsManagerTest, WithoutASessionBusTheNotificationIsLoggedInstead)
{
    std::map<std::string, std::optional<std::string>> saved;
    // Both variables have to go: without an explicit address, a session bus can still be found
    // through the socket in the runtime directory.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(name);
        saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
        unsetenv(name);
    }
    // Drops the fixture's recorder so that the manager's own display path runs.
    NotificationsManager::SetDisplay({});
    EXPECT_FALSE(Sdk::Notifications::DesktopNotifier::SessionBusAvailable());

    NotificationsManager* manager = Make();
    // Due at the current time, so a single frame delivers it.
    Schedule(manager, "Come back", now);
    Step();
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Log, "Notification (no session bus): Come back - Come back body"), 1);
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);
    EXPECT_EQ(logs.Count(Engine::LogType::Warning), 0);
    EXPECT_TRUE(manager->scheduled().empty());

    // Variables that were unset before stay unset; only those with a saved value are put back.
    for (const auto& [name, value] : saved)
        if (value) setenv(name.c_str(), value->c_str(), 1);
}

} // namespace
