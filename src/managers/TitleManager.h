#pragma once
// The player's titles, `g_titleManager`: the server's title records and the `callname`
// rows that describe them. This is the part the pet attributes call so far: the records,
// the titles whose bonuses are in effect and the row of a title. Wearing, activation,
// expiry and the title screens arrive with the outfit and title subsystem.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Json.h"

class TitleManager {
public:
    TitleManager();
    ~TitleManager();

    // Replaces all records by the server's `titleDB` (an object or a list of records with
    // `title_id`); nothing gives no records.
    void setTitleData(const platform::Json& titleDB);
    // The `title_id` of every record whose `effect` is 1, in record order.
    std::vector<int64_t> getMyActiveTitleIDList() const;
    // The `title_id` of the first record whose `state` is 1 (the title worn); nothing
    // when none is worn.
    std::optional<int64_t> getMyTitleId() const;
    // The `callname` row of that title; nothing without one.
    std::optional<platform::Json> getTitleInfoById(int64_t id) const;

private:
    std::unique_ptr<platform::Json> _titles;  // a list of records
};

extern std::unique_ptr<TitleManager> g_titleManager;
