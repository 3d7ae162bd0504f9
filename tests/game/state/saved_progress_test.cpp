/*
 * Checks what the managers save to the key-value store and what they take from it at start-up.
 * Values seeded before launch stand for an earlier session, and the list of written keys shows
 * what was saved and in which order. A test that judges one particular write clears that list
 * first, as launching saves keys too.
 */
#include "tests/support/shell_fixture.h"

#include "game/app/map_manager.h"
#include "game/rewards/daily_manager.h"
#include "game/state/local_manager.h"

namespace {

using SavedProgress = ShellTest;

// The keys run trophy by trophy, not field by field: trophy1_x, trophy1_y, trophy1_open, then
// trophy2_x and so on, fifteen in all.
std::vector<std::string> trophyKeys() {
    std::vector<std::string> keys;
    for (int n = 1; n <= 5; ++n)
        for (const char* field : {"_x", "_y", "_open"}) keys.push_back("trophy" + std::to_string(n) + field);
    return keys;
}

TEST_F(SavedProgress, AFreshInstallSavesTheReportedLanguageAndTheSoundSwitchOnly) {
    // The reply has to be in place before launch, because the language is asked for and saved
    // during it.
    game->hostReply("getLanguage", "2");
    game->launch();
    EXPECT_EQ(written, (std::vector<std::string>{"language", "sound_flag"}));
    EXPECT_EQ(game->store().getInt("language", 0), 2);
}

TEST_F(SavedProgress, EachCategoryIsWrittenInItsKeyOrder) {
    game->setDay(7);
    game->launch();
    struct Category {
        // A pointer to member lets one loop run all the writers; it is called on the singleton
        // below.
        void (LocalManager::*write)();
        std::vector<std::string> keys;
    };
    const Category categories[] = {
        {&LocalManager::onWriteLocal_Achievement, {"achievementNum"}},
        {&LocalManager::onWriteLocal_RewardVideo, {"rewardVideoStepNum"}},
        {&LocalManager::onWriteLocal_Map, {"map1_open", "map2_open", "map3_open", "map4_open", "map5_open", "map6_open"}},
        {&LocalManager::onWriteLocal_Collect, {"collection1_open", "collection2_open", "collection3_open", "collection4_open",
                                               "collection5_open", "collection6_open", "collection7_open", "collection8_open",
                                               "collection9_open", "collection10_open", "collection11_open", "collection12_open"}},
        {&LocalManager::onWriteLocal_Trophy, trophyKeys()},
        {&LocalManager::onWriteLocal_Daily, {"dailyTime", "daily1_open", "daily2_open", "daily3_open", "daily4_open",
                                             "daily5_open", "daily6_open", "daily7_open"}},
        {&LocalManager::onWriteLocal_Sound, {"sound_flag"}},
    };
    for (const Category& c : categories) {
        // Without this the keys of the launch or of the category before would stand in front of
        // the expected ones.
        written.clear();
        (LocalManager::getInstance()->*c.write)();
        EXPECT_EQ(written, c.keys);
    }
}

TEST_F(SavedProgress, ADailyCheckOnTheSeventhSavesTheDayAndTheFirstReward) {
    game->setDay(7);
    game->launch();
    written.clear();
    EXPECT_TRUE(DailyManager::getInstance()->onOpenDailyView());
    EXPECT_EQ(game->store().getInt("dailyTime", 0), 7);
    EXPECT_TRUE(game->store().getBool("daily1_open", false));
    // The fallback is true, so false can come just from a stored value and not from an absent key.
    EXPECT_FALSE(game->store().getBool("daily2_open", true));
    EXPECT_FALSE(DailyManager::getInstance()->onOpenDailyView()) << "once a day";
}

TEST_F(SavedProgress, EveryLevelIsOpenWhateverTheStoreHolds) {
    game->storeBool("map4_open", false);
    game->launch();
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(MapManager::getInstance()->getMap(n).open) << n;
    // Number 7 lies past the last level and must be answered with a closed entry.
    EXPECT_FALSE(MapManager::getInstance()->getMap(7).open);
}

TEST_F(SavedProgress, SavedValuesAreReadBackAtStartUp) {
    game->storeInt("achievementNum", 45);
    game->storeBool("collection3_open", true);
    game->storeInt("trophy2_x", 120);
    game->storeBool("trophy2_open", true);
    game->storeBool("sound_flag", false);
    game->launch();
    written.clear();
    // Writing the category again shows what the manager holds in memory: had start-up passed over
    // the seeded 120, this write would put another value in its place.
    LocalManager::getInstance()->onWriteLocal_Trophy();
    EXPECT_EQ(game->store().getInt("trophy2_x", 0), 120);
    EXPECT_TRUE(game->store().getBool("trophy2_open", false));
    EXPECT_EQ(game->store().getInt("achievementNum", 0), 45);
    LocalManager::getInstance()->onWriteLocal_Collect();
    EXPECT_TRUE(game->store().getBool("collection3_open", false));
    EXPECT_FALSE(game->store().getBool("collection4_open", true));
    // The stored switch has to silence the music from the start, without a call to the sound
    // manager.
    EXPECT_FALSE(engine::RecordingAudio::installed()->musicVolume() > 0);
}

}  // namespace
