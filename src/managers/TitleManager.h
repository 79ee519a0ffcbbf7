#pragma once
// The player's titles, `g_titleManager`: the server's title records (`titleDB`, kept as the
// server sent them, replaced whole by every reply that carries them) and the `callname`
// rows that describe them. It removes titles whose time has run out, once a second, and
// decides the title system's red point; it sends no request. The pets read the titles whose
// bonuses count (`effect` 1, worn or not) at their next calculation.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"

class TitleManager {
public:
    // The item type whose `effect` names the title it activates.
    static constexpr int64_t T_TITLE_ITEM = 16;

    // Starts the once-a-second expiry check, held by this object: a new manager after a
    // restart runs its own and the old one's ends with it. Answers the title red point.
    TitleManager();
    ~TitleManager();

    // Replaces all records by the server's `titleDB` (an object or a list of records with
    // `title_id`); nothing gives no records.
    void setTitleData(const platform::Json& titleDB);
    // The record of that title; nothing when the player has none.
    std::optional<platform::Json> getTitleSvrInfoById(int64_t id) const;
    // The `title_id` of every record whose `effect` is 1, in record order.
    std::vector<int64_t> getMyActiveTitleIDList() const;
    // The `title_id` of the first record whose `state` is 1 (the title worn); nothing
    // when none is worn.
    std::optional<int64_t> getMyTitleId() const;
    // The `callname` row of that title; nothing without one.
    std::optional<platform::Json> getTitleInfoById(int64_t id) const;
    // The `callname` rows of a group, by `order` ascending.
    std::vector<platform::Json> getTitleInfoByGroup(int64_t group) const;
    // Every `callnameGroup` row, by `order` ascending.
    std::vector<platform::Json> getTitleGroup() const;
    // The title's group and how many titles of that group come after it in `order`;
    // nothing for a title without a row.
    std::optional<std::pair<int64_t, int64_t>> getPositionById(int64_t id) const;
    // The type id of the item (type T_TITLE_ITEM) that activates the title.
    std::optional<int64_t> getConsumeItemIdByTitleId(int64_t id) const;
    // Lit by a title held in state 0, or by a title not held whose item is in the bag.
    bool isRedPoint() const;
    // Removes the records of that title; the others stay.
    void deleteTitle(int64_t id);
    // Removes every title whose end (`activation_time` above 0) is at or before the server
    // time, so a skipped tick or a clock that jumped still removes it; the worn one going
    // dispatches CITY_MSG.UPDATE_UI.
    void onTimer();

private:
    std::unique_ptr<platform::Json> _titles;  // a list of records
    platform::Registration _tick;
};

extern std::unique_ptr<TitleManager> g_titleManager;
