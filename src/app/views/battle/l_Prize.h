#pragma once
// "s_Battle.l_Prize": the reward panel of the result views. Each amount the battle brought
// is one row (icon, caption, value counting up), shown half a second after the one before;
// the failure view shows it without its title, the rows standing in the title's place.
#include <optional>
#include <string>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class l_Prize : public c_Base {
public:
    static constexpr const char* NAME = "s_Battle.l_Prize";
    static constexpr int kRowCount = 4;
    static constexpr float kRowDelay = 0.5f;
    static constexpr float kNoTitleOffset = 75;

    void init() override;
    // Fills the rows of the record; with `withTitle` false the title is hidden.
    void setData(const platform::Json& record);
    void setData(const platform::Json& record, bool withTitle);
    // One row: an item id (0 or more) or a negative code of an amount that is no item.
    // Nothing for an absent amount; a row past the panel's four is dropped with a log line.
    void setPrize(int64_t id, std::optional<int64_t> amount, std::optional<int64_t> crit = std::nullopt);
    // Layout height less the unfilled rows and the hidden title.
    float getHeight() const;
    int prizeCount() const { return _prizeCnt; }

private:
    int _battleType = 0;
    int _prizeCnt = 0;
    float _delayTime = 0;
    float _offsetY = 0;
    float _rowHeight = 0;
};
