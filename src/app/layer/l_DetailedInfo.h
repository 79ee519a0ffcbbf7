#pragma once
// "l_DetailedInfo": the paged information panel of a pet or soul stone, a piece of
// equipment or its fragment, a relic or its fragment, a battle pet or its fragment. A
// strip of tabs, one per page kind of the object; below it a page view the player swipes,
// one page per enabled tab; arrows that turn grey at the ends; the frame's close button.
//
// Page numbers count as if the fragment page were always there (1 fragments, 2 details,
// then a pet's union skills and fates), so a pet without a fragment page is asked one
// less.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/c_Base.h"

class BaseData;
class c_SelectBox;

namespace platform::ui {
class PageView;
}

class l_DetailedInfo : public c_Base {
public:
    static constexpr const char* kArrowImage = "ui/public/public_204.png";
    static constexpr const char* kGuideKey = "layer.l_DetailedInfo.btnClose";
    static constexpr platform::Color3B kDisabledLabel{102, 102, 102};

    struct Tab {
        std::string node;   // the page class
        std::string title;  // the frame's title while its page shows
        std::string name;   // the tab's label
    };
    // The tabs of a browser kind ("pet", "equip", "holy", "battlePet"), texts looked up
    // once; empty for another kind.
    static const std::vector<Tab>& panelInfo(const std::string& kind);
    // The browser kind of a record's base row; empty for a kind the browser cannot show.
    static std::string kindOf(int64_t baseID);

    void init() override;
    void onNodeEnter(platform::Node& node) override;
    void onNodeExit(platform::Node& node) override;

    // False when the record is of no browser kind (or has no row): the item tip of its id
    // opens in the browser's place when that tip knows the kind, and the browser closes.
    bool initWithData(const std::shared_ptr<BaseData>& record, std::optional<int> page = std::nullopt);
    bool initWithID(int64_t typeID, std::optional<int> page = std::nullopt);
    void gotoPage(std::optional<int> page = std::nullopt);
    void setSelGroups(int page);
    void onSelectBoxTouch(int tab);
    void onBtn_CloseClick();

    const std::string& getType() const { return _type; }
    int getCurIndex() const { return _curIndex; }
    int getPageCount() const;
    bool isNoShowFragPanel = false;
    bool isUnionSkill = false;
    const std::shared_ptr<BaseData>& getData() const { return _data; }
    // The tab boxes in tab order, and the page class shown by each page in order.
    std::vector<c_SelectBox*> tabs() const;
    std::shared_ptr<platform::Node> pageAt(int page) const;
    std::shared_ptr<platform::Node> leftSprite() const { return _leftSprite; }
    std::shared_ptr<platform::Node> rightSprite() const { return _rightSprite; }

private:
    void refuse(int64_t typeID, const char* why);

    std::shared_ptr<BaseData> _data;
    std::string _type = "pet";
    int _curIndex = 1;
    std::vector<int> _pageTabs;     // the tab of each page, in order
    std::vector<bool> _tabEnabled;  // by tab, from 0
    std::shared_ptr<platform::ui::PageView> _pageView;
    std::shared_ptr<platform::Node> _leftSprite, _rightSprite;
    std::shared_ptr<platform::Node> _panelSelGroups;
    bool _filled = false;
};
