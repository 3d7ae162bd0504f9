#pragma once
// The one place that knows the keys of the saved progress. Everything is read once at start-up,
// before any screen exists; each owner asks for its category to be written back when it changes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class LocalManager {
public:
    static LocalManager* getInstance();

    void onReadLocal();

    void onWriteLocal_Achievement();
    void onWriteLocal_Language();
    void onWriteLocal_RewardVideo();
    void onWriteLocal_Map();
    void onWriteLocal_Collect();
    // The count of item uses that wins the cards, written on every use.
    void onWriteLocal_CollectNum();
    void onWriteLocal_Trophy();
    void onWriteLocal_Daily();
    void onWriteLocal_Sound();

    // "map" 4 "_open" → "map4_open".
    static std::string recordKey(std::string_view prefix, int32_t number, std::string_view suffix);

    static constexpr std::string_view kConsentKey = "yinsi_agree";

    // Told of every key this class writes, in order: the store keeps no order of its own.
    using WriteObserver = std::function<void(std::string_view key)>;
    static void setWriteObserver(WriteObserver observer);
    // Every saved value goes through these two.
    static void writeBool(const std::string& key, bool value);
    static void writeInt(const std::string& key, int32_t value);

private:
    LocalManager() = default;
};
