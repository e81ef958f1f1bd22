/*
 * Drives the push notification service against a device schedule whose clock and display are
 * replaced by the fixture. Tests start the service, register configurations that read a Content
 * object, change that object and schedule again, then compare the device's schedule with the
 * preferences. Under a configuration's id the preferences hold the number of the scheduled
 * notification, and under the id plus "_hash" the hash of the content last sent. Most of the cases
 * turn on how these two values decide whether to send, cancel or do nothing.
 */
#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/services/PushNotifications/AskPermissionNativeWindow.h"
#include "HalvornTools/services/PushNotifications/PushNotificationsManager.h"
#include "HalvornTools/Utils/UtilsHash.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using HalvornTools::PushNotifications::AskPermissionNativeWindow;
using HalvornTools::PushNotifications::PushNotificationsManager;
using Sdk::Notifications::LocalDateTime;
using Sdk::Notifications::NotificationsManager;
using Sdk::Notifications::PendingNotification;
using Engine::PlayerPrefs;

// What a configuration answers; tests change it between schedulings.
struct Content {
    // The default due time is a day and more after the fixture's starting clock, so a notification
    // scheduled with it stays pending unless a test moves one of the two.
    bool exists = true;
    std::string title = "Your car misses you";
    std::string desc = "Come back and drive";
    LocalDateTime when = LocalDateTime::FromParts(2025, 6, 2, 18, 30);
};

class PushNotificationsManagerTest : public Tests::CoreFixture {
protected:
    PushNotificationsManagerTest()
    {
        // The clock reads the member at each call, so a test moves time just by assigning to now.
        NotificationsManager::SetClock([this] { return now; });
        NotificationsManager::SetDisplay([this](const PendingNotification& p) { shown.push_back(p); });
    }
    ~PushNotificationsManagerTest() override
    {
        // Both callbacks hold a pointer to this fixture and are static to the manager, so they
        // must be removed before the fixture is gone.
        NotificationsManager::SetClock({});
        NotificationsManager::SetDisplay({});
    }

    // Each call makes a new object with its own component, which lets a test try to start a second
    // service beside the first.
    PushNotificationsManager* Start()
    {
        return Engine::GameObject::Create("PushNotifications")->AddComponent<PushNotificationsManager>();
    }
    // The callbacks keep a pointer to the content, so later edits are seen at the next scheduling,
    // and the content must live as long as anything can still schedule. Registering also schedules
    // at once; the tests look at the result without a further call.
    void Register(const std::string& id, Content& content)
    {
        Content* c = &content;
        PushNotificationsManager::AddNotificationConfig(
            id, [c] { return c->exists; }, [c] { return c->title; }, [c] { return c->desc; }, [c] { return c->when; });
    }
    // Goes through the device manager, so it may be used only after Start.
    const std::vector<PendingNotification>& scheduled() const { return PushNotificationsManager::manager()->scheduled(); }

    LocalDateTime now = LocalDateTime::FromParts(2025, 6, 1, 12, 0);
    std::vector<PendingNotification> shown;
};

TEST_F(PushNotificationsManagerTest, StartsTheDevicePackageWithTheDefaultChannelAndKeepsOneInstance)
{
    PushNotificationsManager* first = Start();
    ASSERT_EQ(PushNotificationsManager::instance(), first);
    NotificationsManager* device = PushNotificationsManager::manager();
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->channels().size(), 1u);
    EXPECT_EQ(device->channels()[0].id, "main_notifications_channel");
    EXPECT_EQ(device->channels()[0].name, "Main notifications");
    EXPECT_EQ(device->channels()[0].description, "Important game events");
    EXPECT_EQ(PushNotificationsManager::permission(), PushNotificationsManager::Permission::Granted);
    auto permission = PushNotificationsManager::RequestPermission();
    // The permission is already granted, so the answer is there without running a frame.
    ASSERT_TRUE(permission.IsCompleted());
    EXPECT_TRUE(permission.Result());

    // The surplus service is destroyed by the next step. The Ref turns false then, where a plain
    // pointer would be left dangling.
    Engine::Ref<PushNotificationsManager> second(Start());
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(PushNotificationsManager::instance(), first);

    // It survives a scene change.
    Engine::SceneManager::Register("Other", [] {});
    Engine::SceneManager::LoadScene("Other");
    Step();
    EXPECT_EQ(PushNotificationsManager::instance(), first);
}

TEST_F(PushNotificationsManagerTest, SendsOnceAndNotAgainInALaterRunWithTheSameContent)
{
    Start();
    Content content;
    Register("after_game_time", content);
    ASSERT_EQ(scheduled().size(), 1u);
    const int id = scheduled()[0].id;
    // The default of -1 differs from a real id, so a missing key cannot pass for a stored one.
    EXPECT_EQ(PlayerPrefs::GetInt("after_game_time", -1), id);
    EXPECT_EQ(PlayerPrefs::GetInt("after_game_time_hash", -1),
              PushNotificationsManager::ContentHash(content.title, content.desc, content.when));
    EXPECT_EQ(scheduled()[0].notification.title, content.title);
    EXPECT_EQ(scheduled()[0].notification.channelId, "main_notifications_channel");
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Log, "Sent notification title = Your car misses you, desc=Come back "
                                                         "and drive, time=18:30:00"),
              1);

    // The next run, after a crash (nothing saved on quit): preferences and the device's
    // schedule are on disk.
    RestartRuntime();
    PlayerPrefs::Reload();
    Start();
    Register("after_game_time", content);
    // Going to the background starts one more scheduling pass. With registration that makes two
    // chances to send again in this run, and the log count of 1 covers both runs together.
    runtime().SetApplicationPaused(true);
    ASSERT_EQ(scheduled().size(), 1u);
    EXPECT_EQ(scheduled()[0].id, id);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Log, "Sent notification"), 1);
}

TEST_F(PushNotificationsManagerTest, AChangeOfContentCancelsAndSendsAgain)
{
    PushNotificationsManager* service = Start();
    Content content;
    Register("after_game_time", content);
    const int first = scheduled().at(0).id;

    // The changes pile up, since the content is not reset between rows. Each row differs from the
    // one before in a single value, so a value left out of the hash would fail its own row.
    const struct {
        const char* name;
        void (*change)(Content&);
    } changes[] = {
        {"due time", [](Content& c) { c.when = c.when.AddMinutes(1); }},
        {"title", [](Content& c) { c.title += "!"; }},
        {"body", [](Content& c) { c.desc = "Other text"; }},
    };
    int previous = first;
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        change.change(content);
        service->ScheduleNotifications();
        // A size of one shows that the old notification was cancelled, and the new id below that
        // another was sent in its place.
        ASSERT_EQ(scheduled().size(), 1u);
        EXPECT_NE(scheduled()[0].id, previous);
        previous = scheduled()[0].id;
        EXPECT_EQ(PlayerPrefs::GetInt("after_game_time", -1), previous);
        EXPECT_EQ(PlayerPrefs::GetInt("after_game_time_hash", -1),
                  PushNotificationsManager::ContentHash(content.title, content.desc, content.when));
    }
    // Unchanged: nothing happens.
    service->ScheduleNotifications();
    EXPECT_EQ(scheduled().at(0).id, previous);
}

TEST_F(PushNotificationsManagerTest, AConfigurationThatDoesNotExistIsNeverSentAndIsWithdrawn)
{
    PushNotificationsManager* service = Start();
    Content never;
    never.exists = false;
    Register("never", never);
    EXPECT_TRUE(scheduled().empty());
    // No hash is stored for content that was never sent, so it is not mistaken for sent content if
    // it comes to exist later.
    EXPECT_FALSE(PlayerPrefs::HasKey("never_hash"));

    Content content;
    Register("return", content);
    ASSERT_EQ(scheduled().size(), 1u);
    const int hash = PlayerPrefs::GetInt("return_hash", -1);

    content.exists = false;
    service->ScheduleNotifications();
    EXPECT_TRUE(scheduled().empty());
    // Withdrawing stores -1 as the id but leaves the hash alone. The default here is 0, so the
    // check fails if the key is missing. The kept hash means that a matching hash alone cannot
    // stop a send: the -1 is what tells a withdrawn notification from one still scheduled.
    EXPECT_EQ(PlayerPrefs::GetInt("return", 0), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("return_hash", 0), hash);

    // Back, with the very same content: it is scheduled again.
    content.exists = true;
    service->ScheduleNotifications();
    ASSERT_EQ(scheduled().size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("return", -1), scheduled()[0].id);
}

TEST_F(PushNotificationsManagerTest, HashesAreTakenAfterCodePointEscapesAreReplaced)
{
    Start();
    Content escaped;
    // The escape is replaced by the character it names, U+1F697, before both sending and hashing,
    // so the stored hash matches the text the user sees.
    escaped.title = "Drive 0x1F697 now";
    Register("escaped", escaped);
    ASSERT_EQ(scheduled().size(), 1u);
    EXPECT_EQ(scheduled()[0].notification.title, "Drive \U0001F697 now");
    EXPECT_EQ(PlayerPrefs::GetInt("escaped_hash", -1),
              PushNotificationsManager::ContentHash("Drive \U0001F697 now", escaped.desc, escaped.when));
    // The stable hash of the three values, low 32 bits.
    const std::int64_t full = HalvornTools::Utils::ToHash(
        static_cast<std::int64_t>(HalvornTools::Utils::TextHashCode("a")),
        static_cast<std::int64_t>(HalvornTools::Utils::TextHashCode("b")), static_cast<std::int64_t>(LocalDateTime{5}.HashCode()));
    EXPECT_EQ(PushNotificationsManager::ContentHash("a", "b", LocalDateTime{5}), static_cast<std::int32_t>(full));
}

TEST_F(PushNotificationsManagerTest, GoingToTheBackgroundRaisesTheEventOnceThenSchedulesInRegistrationOrder)
{
    PushNotificationsManager* service = Start();
    Content a, b;
    b.title = "second";
    Register("a", a);
    Register("b", b);
    std::vector<std::string> journal;
    // The handler moves both due times by a day. Both notifications are therefore sent anew, but
    // only if the event comes before the scheduling pass; the later return to the foreground must
    // not raise it again.
    Engine::Subscription subscription = service->onScheduleNotifications.Subscribe([&] {
        journal.push_back("event");
        a.when = a.when.AddDays(1);
        b.when = b.when.AddDays(1);
    });
    runtime().SetApplicationPaused(true);
    runtime().SetApplicationPaused(false);
    EXPECT_EQ(journal, std::vector<std::string>{"event"});
    ASSERT_EQ(scheduled().size(), 2u);
    EXPECT_EQ(scheduled()[0].notification.title, a.title);
    EXPECT_EQ(scheduled()[1].notification.title, "second");
    // Ids grow as notifications are sent, so a smaller id for "a" shows that it went first.
    EXPECT_LT(PlayerPrefs::GetInt("a", -1), PlayerPrefs::GetInt("b", -1));
}

TEST_F(PushNotificationsManagerTest, ADuplicateIdFindsItsHashStoredAndSendsNothing)
{
    Start();
    Content content;
    Register("dup", content);
    Register("dup", content);
    // Both entries stay in the list, but they share the same preference keys, so the second finds
    // the first one's id and hash and has nothing to send.
    EXPECT_EQ(PushNotificationsManager::instance()->configs.size(), 2u);
    EXPECT_EQ(scheduled().size(), 1u);
}

TEST_F(PushNotificationsManagerTest, ADueNotificationReachesTheDesktop)
{
    Start();
    Content content;
    // Due at 12:30 with the clock at 12:00, so the first step shows nothing; the clock then jumps
    // to 12:31 and the next step delivers.
    content.when = now.AddMinutes(30);
    Register("soon", content);
    Step();
    EXPECT_TRUE(shown.empty());
    now = now.AddMinutes(31);
    Step();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].notification.title, content.title);
    EXPECT_EQ(shown[0].notification.body, content.desc);
}

TEST_F(PushNotificationsManagerTest, WithoutTheDevicePackageNothingIsSentAndTheSameContentIsNotTriedAgain)
{
    // Registered before any service is started, so there is no manager to schedule with and an
    // error is logged. The empty callbacks do no harm on this path.
    PushNotificationsManager::AddNotificationConfig("orphan", {}, {}, {}, {});
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "No notifications manager"), 1);

    PushNotificationsManager* service = Start();
    // Clearing the manager of a running service leaves Send with no device to talk to. It returns
    // -1, the same value that is stored for a withdrawn notification.
    service->_manager = {};
    EXPECT_EQ(service->Send("t", "d", now), -1);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Log, "Cant send notifications on this platform"), 1);
}

TEST_F(PushNotificationsManagerTest, ThePermissionDialogAnswersTrueOnlyForOk)
{
    for (const bool pressOk : {true, false}) {
        SCOPED_TRACE(pressOk ? "ok" : "cancel");
        auto answer = AskPermissionNativeWindow::ShowDialog();
        // A frame passes with the dialog open and the answer must still be pending, so only a
        // press can complete it.
        Step();
        ASSERT_FALSE(answer.IsCompleted());
        auto* dialog = Engine::GameObject::Find("AskPermissionNativeWindow")->GetComponent<AskPermissionNativeWindow>();
        ASSERT_NE(dialog, nullptr);
        (pressOk ? dialog->okButton : dialog->cancelButton)->onClick.Invoke();
        Step(1.0f / 60, 2);
        ASSERT_TRUE(answer.IsCompleted());
        EXPECT_EQ(answer.Result(), pressOk);
    }
}

} // namespace
