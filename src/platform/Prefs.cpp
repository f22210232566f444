/*
 * Keeps three tables of preferences in memory, one for each type, and saves them as a single JSON
 * file. Setters go through Set and DeleteKey, which mark the store as changed; FrameDone, an
 * explicit Flush or the store's destructor then writes the file. Reads touch memory only, once the
 * store has loaded the file on construction.
 */
#include "platform/Prefs.h"

#include <map>

#include "engine/core/Json.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "platform/Environment.h"
#include "platform/Files.h"

namespace ruvo::platform::Prefs {
namespace {

// A dragged slider changes its key on every frame.
constexpr double kSecondsBetweenWrites = 0.5;

// The transparent std::less<> lets find and contains take a string_view without building a
// std::string.
template <class T>
using Table = std::map<std::string, T, std::less<>>;

struct Values {
    Table<int> ints;
    Table<float> floats;
    Table<std::string> texts;
    RUVO_FIELDS(ints, floats, texts)
};

class Store final : public System {
public:
    Values values;
    bool changed = false;

    Store() {
        if (!FileExists(path_)) return;
        if (std::optional<Values> stored = FromJson<Values>(ReadFile(path_).value_or(""))) {
            values = std::move(*stored);
        } else {
            // Moved away now, because the next write goes to the same path and would replace it.
            SetFileAside(path_);
        }
    }
    ~Store() override { Flush(); }

    void FrameDone() override {
        if (!changed || Time::RealNow() < nextWrite_) return;
        // Set before the write, so a failing disk is also tried once per half second and not on
        // each frame.
        nextWrite_ = Time::RealNow() + kSecondsBetweenWrites;
        Flush();
    }

    void Flush() {
        // A failed write leaves `changed` true, and a later call tries again.
        if (changed) changed = !ReplaceFile(path_, ToJson(values));
    }

private:
    // Ready before the constructor's body, which already reads it.
    std::string path_ = DataPath("preferences.json");
    double nextWrite_ = 0;
};

Values& Stored() { return Service<Store>().values; }

template <class T>
T Get(const Table<T>& table, std::string_view key, T fallback) {
    const auto entry = table.find(key);
    return entry == table.end() ? fallback : entry->second;
}

template <class T>
void Set(Table<T>& table, std::string_view key, T value) {
    // Storing an equal value again causes no write.
    if (const auto entry = table.find(key); entry != table.end() && entry->second == value) return;
    // A key lives in one table at a time: after SetInt("a", 3), SetFloat("a", 1) leaves it in
    // `floats` alone. The erase is also needed because emplace does not overwrite, and it marks
    // the change.
    DeleteKey(key);
    table.emplace(key, std::move(value));
}

} // namespace

bool HasKey(std::string_view key) {
    return Stored().ints.contains(key) || Stored().floats.contains(key) || Stored().texts.contains(key);
}

int GetInt(std::string_view key, int fallback) { return Get(Stored().ints, key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(Stored().floats, key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(Stored().texts, key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Set(Stored().ints, key, value); }
void SetFloat(std::string_view key, float value) { Set(Stored().floats, key, value); }
void SetString(std::string_view key, std::string_view value) { Set(Stored().texts, key, std::string(value)); }

void DeleteKey(std::string_view key) {
    Stored().VisitFields([name = std::string(key)](auto&... tables) { (tables.erase(name), ...); });
    Service<Store>().changed = true;
}

void Flush() { Service<Store>().Flush(); }

} // namespace ruvo::platform::Prefs
