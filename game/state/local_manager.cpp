/*
 * Moves progress between the managers that own it and the key-value store. onReadLocal hands
 * stored values to the managers; the onWriteLocal methods take a manager's present state and store
 * it, so a manager must hold its new value before it asks for a write. Both directions build their
 * record keys with recordKey, and a prefix or suffix changed on one side alone would make saved
 * progress read as its default.
 */
#include "game/state/local_manager.h"

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "game/app/map_manager.h"
#include "game/rewards/achievement_manager.h"
#include "game/rewards/collection_manager.h"
#include "game/rewards/daily_manager.h"
#include "game/state/language_manager.h"
#include "game/state/saved_side_categories.h"
#include "game/state/sound_manager.h"

namespace {

engine::Store& store() { return engine::Store::instance(); }

// Allocated once and never deleted, so it can still be used by writes that happen while other
// static objects are being destroyed.
LocalManager::WriteObserver& observer() {
    static auto* o = new LocalManager::WriteObserver();
    return *o;
}


// A damaged store can hold any number; only 0 (ask the host) and the twelve languages mean
// something, and anything else would save a file name of no language for every later launch.
int32_t savedLanguage() {
    // A store without the key gives 0, the same as LANGUAGE_NONE, so a first launch asks the host.
    // A stored 13 is logged and also becomes 0.
    int32_t n = store().getInt("language", 0);
    if (n == 0 || LanguageManager::isLanguage(n)) return n;
    engine::logf("saved language %d is no language; asking the host", n);
    return 0;
}

}  // namespace

void LocalManager::setWriteObserver(WriteObserver o) { observer() = std::move(o); }

void LocalManager::writeBool(const std::string& key, bool value) {
    store().setBool(key, value);
    // The observer is told after the store has the value, so it can read the new value back. The
    // test is needed because calling an empty std::function throws.
    if (observer()) observer()(key);
}

void LocalManager::writeInt(const std::string& key, int32_t value) {
    store().setInt(key, value);
    if (observer()) observer()(key);
}

LocalManager* LocalManager::getInstance() {
    static LocalManager* instance = new LocalManager();
    return instance;
}

// The parts are joined with no separator, so "daily", 7 and "_open" give "daily7_open".
std::string LocalManager::recordKey(std::string_view prefix, int32_t number, std::string_view suffix) {
    std::string key(prefix);
    key += std::to_string(number);
    key += suffix;
    return key;
}

void LocalManager::onReadLocal() {
    AchievementManager::getInstance()->setAchievementNum(store().getInt("achievementNum", 0));
    readRewardVideoStepNum(store().getInt("rewardVideoStepNum", 0));
    // A saved language from 1 to 12 is loaded and at once written back, because setCurrentLanguage
    // calls onWriteLocal_Language; an observer set by then hears "language" during this read.
    LanguageManager::getInstance()->setCurrentLanguage(savedLanguage());

    // Every level is open in this version whatever the store says; the keys are still read so
    // that the store keeps meaning what it meant when levels were earned.
    for (MAP_TYPE& level : MapManager::getInstance()->levels()) {
        level.open = level.number == 1 ? true : store().getBool(recordKey("map", level.number, "_open"), false);
    }
    for (MAP_TYPE& level : MapManager::getInstance()->levels()) level.open = true;

    CollectionManager* collection = CollectionManager::getInstance();
    for (COLLECTION_TYPE& card : collection->cards())
        card.collected = store().getBool(recordKey("collection", card.cardId, "_open"), false);
    // A store from before cards were won by playing has no count: it starts at 0, cards kept.
    collection->setCollectionNum(store().getInt("collectionNum", 0));

    // The trophy reader chooses the ids and fields and gets the key format from here, the same one
    // onWriteLocal_Trophy passes to the writer.
    readTrophies([](int32_t id, std::string_view field) { return recordKey("trophy", id, field); });

    DailyManager* daily = DailyManager::getInstance();
    daily->setDailyTime(store().getInt("dailyTime", 0));
    for (DAILY_TYPE& day : daily->days()) day.dayOpened = store().getBool(recordKey("daily", day.dayNum, "_open"), false);

    // Sound is on when nothing has been saved yet, unlike the other flags read here, which default
    // to false.
    SoundManager::getInstance()->setSoundFlag(store().getBool("sound_flag", true));
}

void LocalManager::onWriteLocal_Achievement() {
    writeInt("achievementNum", AchievementManager::getInstance()->getAchievementNum());
}

void LocalManager::onWriteLocal_Language() {
    writeInt("language", LanguageManager::getInstance()->getCurrentLanguage());
}

void LocalManager::onWriteLocal_RewardVideo() { writeInt("rewardVideoStepNum", writtenRewardVideoStepNum()); }

void LocalManager::onWriteLocal_Map() {
    for (const MAP_TYPE& level : MapManager::getInstance()->levels())
        writeBool(recordKey("map", level.number, "_open"), level.open);
}

// Writes the flag of all cards, not just the one that changed, so the observer hears one key per
// card in the order of cards().
void LocalManager::onWriteLocal_Collect() {
    for (const COLLECTION_TYPE& card : CollectionManager::getInstance()->cards())
        writeBool(recordKey("collection", card.cardId, "_open"), card.collected);
}

void LocalManager::onWriteLocal_CollectNum() {
    writeInt("collectionNum", CollectionManager::getInstance()->getCollectionNum());
}

void LocalManager::onWriteLocal_Trophy() {
    writeTrophies([](int32_t id, std::string_view field) { return recordKey("trophy", id, field); });
}

// The time and the day flags are saved together, so a change to either rewrites both.
void LocalManager::onWriteLocal_Daily() {
    DailyManager* daily = DailyManager::getInstance();
    writeInt("dailyTime", daily->getDailyTime());
    for (const DAILY_TYPE& day : daily->days()) writeBool(recordKey("daily", day.dayNum, "_open"), day.dayOpened);
}

void LocalManager::onWriteLocal_Sound() { writeBool("sound_flag", SoundManager::getInstance()->getSoundFlag()); }
