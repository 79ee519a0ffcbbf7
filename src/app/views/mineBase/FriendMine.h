#pragma once
// The friends' mine bases (layout ccs/mineBase/FriendMine.json, on the tips layer): asks
// "MineGetFriendMine" as it opens and lists the friends with most of the player's diggers
// first, then most free diggers (equal ones in the reply's order), or the empty note. Enter
// closes it and hands the friend's entry to the choice listener.
#include <functional>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class FriendMineCell;

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class FriendMine : public TipBase {
public:
    static constexpr const char* NAME = "FriendMine";
    static constexpr const char* kLayout = "ccs/mineBase/FriendMine.json";
    static constexpr int kTextTitle = 121002, kTextHeading = 121046, kTextEmpty = 121047, kTextClose = 121048;

    FriendMine();
    ~FriendMine() override;
    const char* kind() const override { return "FriendMine"; }

    void setChoiceListener(std::function<void(const platform::Json& entry)> fn) { _choice = std::move(fn); }
    void onList(const platform::Json& friendInfo);
    void choose(const platform::Json& entry);
    const std::vector<std::shared_ptr<FriendMineCell>>& cells() const { return _cells; }

private:
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<FriendMineCell>> _cells;
    std::function<void(const platform::Json&)> _choice;
};
