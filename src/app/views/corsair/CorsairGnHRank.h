#pragma once
// The feat or the damage page of the ranks (layout l_Corsair/CorsairGnHRank.json): the
// player's own place (a number up to 200, else "not ranked"), the reward of the band that
// holds it and the better place to aim for with its reward, and the ranked players in list
// order, one CorsairGnHCell each, reused by position when the ranks come again. Without a
// reward for the own place its panel is hidden and a line names the place to reach.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class CorsairGnHCell;

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class CorsairGnHRank : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/l_Corsair/CorsairGnHRank.json";
    static constexpr int kTextPlace = 122115, kTextCurrent = 122129, kTextTarget = 122130, kTextTargetReward = 122131,
                         kTextNoReward = 122132, kTextUnranked = 122102;
    static constexpr int kFeats = 1, kDamage = 2;
    // The place named when no band lies above the own place.
    static constexpr int64_t kNoTarget = 200;

    explicit CorsairGnHRank(int type);
    ~CorsairGnHRank() override;
    const char* kind() const override { return "CorsairGnHRank"; }

    // The page again from the manager's place and list of its type.
    void updateListView();

    int type() const { return _type; }
    const std::vector<std::shared_ptr<CorsairGnHCell>>& cells() const { return _cells; }
    std::string textOf(const char* name) const;

private:
    void init() override;
    void showReward(const char* icon, const char* count, int64_t rowID);

    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<CorsairGnHCell>> _cells;
    int _type = kFeats;
};
