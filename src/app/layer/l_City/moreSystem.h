#pragma once
// "l_City.moreSystem": a grid of system icons, three to a row, for the systems the city
// shows besides its own buttons. Only the city header's shortcut opens it.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/common/c_Base.h"

class moreSystem : public c_Base {
public:
    static constexpr const char* NAME = "l_City.moreSystem";
    static constexpr int kTextTitle = 200207;
    static constexpr int64_t kForumID = 2700;

    void init() override;
    // The panel stands by its middle at the screen's centre, whatever anchor it was
    // opened with.
    void onNodeEnter(platform::Node& node) override;
    // Lays out an icon per system the player has reached.
    void setData();
    void onClose();

    // The ids that got an icon, in grid order.
    const std::vector<int64_t>& shownIds() const { return _shown; }
    // The icon node of an id; null when it has none.
    std::shared_ptr<platform::Node> iconOf(int64_t sysID) const;

private:
    std::vector<int64_t> _shown;
    std::vector<std::weak_ptr<platform::Node>> _icons;
};
