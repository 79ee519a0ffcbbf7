#pragma once
// "l_City.awardCenter": the pop-up that lists the rewards the game server holds for the
// player and lets the player take them one by one. The list is the player model's; its
// rows are made only as they scroll into view. An award leaves the list when the server
// confirms the claim; a refused claim keeps it, with its cell and the city's icon.
#include <cstdint>
#include <memory>

#include "app/common/c_Base.h"

class SourceListView;

class awardCenter : public c_Base {
public:
    static constexpr const char* NAME = "l_City.awardCenter";
    static constexpr int kTextTitle = 200001;
    static constexpr const char* kTitleImage = "ui/public/public_641.png";
    static constexpr float kListWidth = 540;
    static constexpr float kListHeight = 520;
    static constexpr float kRowHeight = 225;
    static constexpr float kListX = 15;
    static constexpr float kListY = 20;

    void init() override;
    // The panel stands by its middle at the screen's centre, whatever anchor it was
    // opened with.
    void onNodeEnter(platform::Node& node) override;
    // Rebuilds the list from the player's awards; hides the panel when none is left.
    void setListView();
    void onTakeAward(int64_t awardID);

    std::shared_ptr<SourceListView> listView() const { return _listView.lock(); }

private:
    std::weak_ptr<SourceListView> _listView;
    std::weak_ptr<platform::Node> _clippingNode;
};
