/*
 * Runs the come-back notification against the real notifications service, with a clock and a
 * display supplied by the fixture. Going to the background records the minute of the day in a
 * stored record of two tracked days, and the due time is worked out from that record. The tests
 * move the clock, pause the game and then read the single scheduled notification or the stored
 * record. The last ones cover records that cannot be read and the encoded layout.
 */
#include "HalvornTools/Reflection/SerializationUtils.h"
#include "HalvornTools/services/PushNotifications/PushNotificationsManager.h"
#include "game/meta/Notifications/CarsNotifications.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/notifications/NotificationsManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::PlayerPrefs;
using HalvornTools::PushNotifications::PushNotificationsManager;
using Roadix::CarsNotifications;
using Roadix::TimeOfDayTrackingData;
using Sdk::Notifications::LocalDateTime;
using Sdk::Notifications::NotificationsManager;
using Sdk::Notifications::PendingNotification;

// The real notifications service and the game's notification on a local clock the test sets.
class CarsNotificationsTest : public Tests::EngineFixture {
protected:
    CarsNotificationsTest()
    {
        // The clock reads the member at each call, so assigning to now is enough to move time.
        NotificationsManager::SetClock([this] { return now; });
        NotificationsManager::SetDisplay([this](const PendingNotification& p) { shown.push_back(p); });
    }
    ~CarsNotificationsTest() override
    {
        // Both functions hold a pointer to this fixture and are static to the service, so they
        // must be removed before the fixture is gone.
        NotificationsManager::SetClock({});
        NotificationsManager::SetDisplay({});
    }

    // The service first, then the game's part, started by a frame.
    CarsNotifications& Start()
    {
        Engine::GameObject::Create("PushNotifications")->AddComponent<PushNotificationsManager>();
        auto* game = Engine::GameObject::Create("CarsNotifications")->AddComponent<CarsNotifications>();
        Step();
        return *game;
    }
    // The game goes to the background and comes back.
    void PauseAt(LocalDateTime when)
    {
        // The clock is set before the pause, since the pause is what records the minute.
        now = when;
        runtime().SetApplicationPaused(true);
        runtime().SetApplicationPaused(false);
    }
    static const std::vector<PendingNotification>& scheduled() { return PushNotificationsManager::manager()->scheduled(); }
    static LocalDateTime Due()
    {
        // An assertion that returns cannot be used in a function with a result, so an empty list
        // is reported here and then answered with a default time.
        EXPECT_EQ(scheduled().size(), 1u);
        return scheduled().empty() ? LocalDateTime{} : scheduled()[0].notification.deliveryTime;
    }
    static LocalDateTime At(int day, int hour, int minute) { return LocalDateTime::FromParts(2025, 3, day, hour, minute); }

    LocalDateTime now = At(10, 14, 10);
    std::vector<PendingNotification> shown;
};

TEST_F(CarsNotificationsTest, AFreshInstallIsAskedBackTomorrowAtHalfPastMidnight)
{
    CarsNotifications& game = Start();
    // Copied into a list of pairs so that the order of the texts is compared along with their
    // content.
    const std::vector<std::pair<std::string, std::string>> pairs(game.notifications.begin(), game.notifications.end());
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{
                         {"Battle time!", "Prove you're the best."},
                         {"Come back!", "Opponents are waiting for you."},
                         {"What if\xE2\x80\xA6", "I tell that somebody have longer car then you?"},
                         {"Take your opponent into lap.", "Or invent new strategy and don't give any chance to them."},
                         {"Your car is waiting.", "Collect coins and open new colors!"}}));

    ASSERT_EQ(scheduled().size(), 1u);
    const PendingNotification& sent = scheduled()[0];
    EXPECT_EQ(sent.notification.title, game.drawn().first);
    EXPECT_EQ(sent.notification.body, game.drawn().second);
    // With no record yet the latest minute counts as 0: half an hour is added and the day is
    // tomorrow, which gives 00:30.
    EXPECT_EQ(sent.notification.deliveryTime, At(11, 0, 30));
    const auto& channels = PushNotificationsManager::manager()->channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "main_notifications_channel");
    EXPECT_EQ(channels[0].name, "Main notifications");
    EXPECT_EQ(channels[0].description, "Important game events");
    // The id and a hash of title, body and due time are kept in the preferences.
    EXPECT_EQ(PlayerPrefs::GetInt("after_game_time", -1), sent.id);
    EXPECT_EQ(PlayerPrefs::GetInt("after_game_time_hash", -1),
              PushNotificationsManager::ContentHash(game.drawn().first, game.drawn().second, At(11, 0, 30)));
    // The record is written at the first going to the background, not at start.
    EXPECT_FALSE(PlayerPrefs::HasKey("TimeOfDay"));
}

TEST_F(CarsNotificationsTest, TheDueTimeFollowsThePreviousTrackedDaysLatestPause)
{
    Start();
    // The due time is the chosen day's latest minute plus 30, on the day after the pause. Pausing
    // on the 12th at 8:00 takes the 11th's 16:20 and gives the 13th at 16:50.
    const struct {
        LocalDateTime pause;
        LocalDateTime due;
        bool resent;
    } steps[] = {
        // The first day: its own latest pause.
        {At(10, 14, 10), At(11, 14, 40), true},
        // The next day: the first day's latest minute, not today's.
        {At(11, 9, 5), At(12, 14, 40), true},
        {At(11, 16, 20), At(12, 14, 40), false},
        // The day after: the second day's latest.
        {At(12, 8, 0), At(13, 16, 50), true},
        {At(12, 23, 45), At(13, 16, 50), false},
        // A day skipped: the last tracked day's 23:45 gives 00:15 two days later.
        {At(14, 7, 0), At(16, 0, 15), true},
    };
    int previousId = scheduled()[0].id;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.pause.ToText());
        PauseAt(s.pause);
        EXPECT_EQ(Due(), s.due);
        // A new id means the notification was scheduled again; when the due time stays the same,
        // the old one must be left in place.
        EXPECT_EQ(scheduled()[0].id != previousId, s.resent);
        previousId = scheduled()[0].id;
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(CarsNotificationsTest, TheRecordKeepsTheDaysMinutes)
{
    CarsNotifications& game = Start();
    PauseAt(At(10, 14, 10));
    // An earlier minute of the same day widens the range downwards and leaves the maximum at
    // 14:10.
    PauseAt(At(10, 9, 3));
    const std::string stored = PlayerPrefs::GetString("TimeOfDay");
    // Twice in the same minute: the same record.
    PauseAt(At(10, 9, 3));
    EXPECT_EQ(PlayerPrefs::GetString("TimeOfDay"), stored);
    const auto record = TimeOfDayTrackingData::Decode(stored);
    ASSERT_TRUE(record);
    const int day = CarsNotifications::GetCurrTime().first;
    // Days are counted from 1 January 2018, so 10 March 2025 is day 2625.
    EXPECT_EQ(day, (LocalDateTime::FromParts(2025, 3, 10).ticks - LocalDateTime::FromParts(2018, 1, 1).ticks) /
                       LocalDateTime::kTicksPerDay);
    EXPECT_EQ(record->currDay.day, day);
    EXPECT_EQ(record->currDay.minMinute, 9 * 60 + 3);
    EXPECT_EQ(record->currDay.maxMinute, 14 * 60 + 10);
    EXPECT_FALSE(record->prevDay.exists());
    ASSERT_TRUE(game.data);
    // 14:10 as minutes of the day, 14 * 60 + 10; the copy in memory agrees with the stored one.
    EXPECT_EQ(game.data->currDay.maxMinute, 850);

    // 2018-01-01 is day 0, which reads as no day.
    now = LocalDateTime::FromParts(2018, 1, 1, 0, 59);
    EXPECT_EQ(CarsNotifications::GetCurrTime(), std::make_pair(0, 59));
    EXPECT_FALSE((TimeOfDayTrackingData::Day{0, 59, 59}.exists()));
}

TEST_F(CarsNotificationsTest, AnUnreadableRecordIsReplacedByAFreshOne)
{
    const auto encode = [](std::vector<std::uint8_t> bytes) { return HalvornTools::SerializationUtils::EncodeToString(bytes); };
    TimeOfDayTrackingData outOfRange;
    // Minutes of a day run from 0 to 1439, so 1440 is one too many.
    outOfRange.prevDay = {2000, 10, 1440};
    TimeOfDayTrackingData backwards;
    // The earliest minute, 700, lies after the latest, 600.
    backwards.currDay = {2000, 700, 600};
    // Each text fails in its own way: not base64, 3 bytes, 28 bytes where the layout has 24, a
    // minute out of range, and a range that runs backwards.
    const std::string texts[] = {
        "not base64 at all!",
        encode({1, 2, 3}),
        encode(std::vector<std::uint8_t>(28, 0)),
        outOfRange.Encode(),
        backwards.Encode(),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString("TimeOfDay", text);
        EXPECT_FALSE(TimeOfDayTrackingData::Decode(text));
        CarsNotifications& game = Start();
        // An unreadable record counts as none, so the due time is that of a fresh install.
        EXPECT_EQ(Due(), At(11, 0, 30));
        PauseAt(At(10, 20, 0));
        // The pause writes a new record over the bad one, and its 20:00 gives 20:30 the next day.
        EXPECT_EQ(Due(), At(11, 20, 30));
        const auto healed = TimeOfDayTrackingData::Decode(PlayerPrefs::GetString("TimeOfDay"));
        ASSERT_TRUE(healed);
        EXPECT_EQ(healed->currDay.maxMinute, 20 * 60);
        // The loop starts the game anew for each text, so objects, preferences, the service's file
        // and the clock all go back to their first state. A leftover notification would break the
        // check for exactly one.
        Engine::Object::DestroyImmediate(game.gameObject());
        Engine::Object::DestroyImmediate(PushNotificationsManager::instance()->gameObject());
        PlayerPrefs::DeleteAll();
        std::filesystem::remove(NotificationsManager::FilePath());
        now = At(10, 14, 10);
    }
    EXPECT_GE(logs.CountContaining(Engine::LogType::Warning, "The stored time of day could not be read"), 5);
}

TEST_F(CarsNotificationsTest, TheLayoutRoundTrips)
{
    TimeOfDayTrackingData record;
    // A negative day and both ends of the minute range must survive the encoding.
    record.prevDay = {-3, 0, 1439};
    record.currDay = {2650, 61, 1200};
    const std::string text = record.Encode();
    // Two days of three numbers each, 4 bytes a number, make 24.
    EXPECT_EQ(HalvornTools::SerializationUtils::DecodeFromString(text)->size(), 24u);
    const auto back = TimeOfDayTrackingData::Decode(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->prevDay.day, -3);
    EXPECT_EQ(back->prevDay.maxMinute, 1439);
    EXPECT_EQ(back->currDay.day, 2650);
    EXPECT_EQ(back->currDay.minMinute, 61);
    EXPECT_EQ(back->currDay.maxMinute, 1200);
    // Day -3 counts as an existing day; of the days tested here, only 0 stands for none.
    EXPECT_EQ(back->prevExistigDay().day, -3);
}

} // namespace
