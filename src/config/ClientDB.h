#pragma once
// The configuration store, `g_clientDB`: every static table of the game (pets, items,
// levels, costs, rewards, texts...) loaded from "config/" in twenty groups, one group per
// tick of the start-up loader, and kept for the whole run. It answers lookups by table
// name and id, by an object's type id alone, texts by id, and applies a line of reward or
// cost to the managers that own the player's objects (through the installed ItemSink).
//
// The rule lookups are those of ConfigRules; the tables themselves those of ConfigStore.
#include <cstdint>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ConfigRules.h"
#include "engine/TextFormat.h"

class BaseData;
class ExtReward;

class ClientDB : public ConfigRules {
public:
    static constexpr int GROUP_COUNT = 20;

    // Adds "res/" (and the folder of the build's generated data) to the search paths and
    // loads nothing. A new store starts the digest flag and the configuration text table
    // afresh (a restart after a hot update reads the updated files).
    ClientDB();
    ~ClientDB() override;

    // ---- loading ----
    void loadConfig(int group);  // 1 to 20; group 20 loads nothing
    void loadConfig1() { loadConfig(1); }
    void loadConfig2() { loadConfig(2); }
    void loadConfig3() { loadConfig(3); }
    void loadConfig4() { loadConfig(4); }
    void loadConfig5() { loadConfig(5); }
    void loadConfig6() { loadConfig(6); }
    void loadConfig7() { loadConfig(7); }
    void loadConfig8() { loadConfig(8); }
    void loadConfig9() { loadConfig(9); }
    void loadConfig10() { loadConfig(10); }
    void loadConfig11() { loadConfig(11); }
    void loadConfig12() { loadConfig(12); }
    void loadConfig13() { loadConfig(13); }
    void loadConfig14() { loadConfig(14); }
    void loadConfig15() { loadConfig(15); }
    void loadConfig16() { loadConfig(16); }
    void loadConfig17() { loadConfig(17); }
    void loadConfig18() { loadConfig(18); }
    void loadConfig19() { loadConfig(19); }
    void loadConfig20() { loadConfig(20); }
    void loadAll();  // every group in order

    struct TableFile {
        const char* field;
        const char* file;
        const char* key;  // null: the default key rule
    };
    // The tables of a group, in loading order.
    static const std::vector<TableFile>& group(int group);
    // Reloads one table of a group by its file name (the timed extra rewards reload two).
    void reloadTable(std::string_view file);

    // ---- lookups by id ----
    // A deep copy of the row `id` (a number, or a text of digits) of the table named
    // `tableName` in any letter case; nothing, with a trace naming the caller, when there
    // is no such row. Pet 18006's `instruction` is filled with the bonus of the player's
    // team level; a missing `dubbing` becomes "".
    std::optional<platform::Json> getBaseVoById(std::string_view tableName, const platform::Json& id,
                                                std::source_location caller = std::source_location::current()) const;
    // The value of `column` in the role-level table ("exp") for `level`: a level without its
    // own row takes the row of the nearest lower level; 0 below every row.
    int64_t levelLimit(std::string_view column, int64_t level) const;
    // The configuration row of any object by its type id, and the object kind.
    std::pair<std::optional<platform::Json>, int> getBaseDataByID(int64_t typeID) const;
    // A record for any type id (see ItemRouter); null for kinds outside the routing and
    // before the model installs its ItemSink.
    std::shared_ptr<BaseData> getDataByID(int64_t typeID) const;
    // Applies one line of reward or cost (see ItemRouter). `count` missing: a line that
    // creates one object.
    // A missing `count` or `serverID` is null. (Overloads rather than defaults keep the
    // JSON type incomplete here.)
    void updateItem(const platform::Json& typeID);
    void updateItem(const platform::Json& typeID, const platform::Json& count);
    void updateItem(const platform::Json& typeID, const platform::Json& count, const platform::Json& serverID,
                    const std::string& reason = "");

    // The object kind of a type id: the id divided by 10000, rounded down; 0 (no kind)
    // for an id beyond ±2^53.
    static int kindOf(int64_t typeID);

    // ---- texts ----
    // The interface text `id`, with every written "\n" a line break, formatted with the
    // arguments when there are any. "" (and a debug line) when the id has no row.
    std::string getTextByID(int64_t id, const std::vector<TextArg>& args = {}) const;
    template <class... A>
        requires(sizeof...(A) > 0 && !(std::is_same_v<std::remove_cvref_t<A>, std::vector<TextArg>> || ...))
    std::string getTextByID(int64_t id, A&&... args) const {
        return getTextByID(id, std::vector<TextArg>{TextFormat::toArg(std::forward<A>(args))...});
    }
    // The same lookup under the text key `name`; nothing when it has no row.
    std::optional<std::string> getTextByName(std::string_view name, const std::vector<TextArg>& args = {}) const;
    // Every character of two to four bytes in UTF-8 replaced by one "?".
    static std::string changeText2Test(std::string_view text);

    // ---- timed extra rewards ----
    // Applies the server's list of timed extra rewards to the loaded tables (nothing: the
    // list of the last call). See ExtReward.
    void setExtReward();
    void setExtReward(const std::optional<platform::Json>& events);
    ExtReward& extReward() { return *_extReward; }

private:
    void afterLoad(const std::string& field);

    std::unique_ptr<ExtReward> _extReward;
};

extern std::unique_ptr<ClientDB> g_clientDB;
