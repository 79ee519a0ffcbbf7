/*
 * Lets the player walk down the material tree of an awake item and compose the item in view. The
 * path walked so far is kept in _dataSource, from the item the dialog was opened with to the one
 * on show, and the strip holds one row per step. Tapping a material extends the path and shows
 * either the compose panel or, for an item that cannot be composed, the panel with the ways to
 * obtain it; the back button and the strip shorten it again. The path must be changed before a
 * panel is refreshed, because the compose panel reads the parent item from it. Composing checks
 * materials and gold locally, asks the server, then plays an animation and refreshes the panel.
 */
#include "app/tips/awake/AwakeItemCompose.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_AwakeMark.h"
#include "app/common/c_Border/Big.h"
#include "app/common/c_Icon.h"
#include "app/layer/l_ObtainCell.h"
#include "app/layer/l_ObtainWay.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/Captions.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/AwakeItem.h"
#include "managers/AwakeItemManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::ui::findPart;
using platform::JsonField;

namespace {
constexpr int kTitleText = 105002;
constexpr int kComposeButtonText = 101128;
constexpr int kGetText = 101261;
// Its own word: 101259 already says that an advance is at its cap.
constexpr int kBackText = 199534;
constexpr int kOwnedText = 105015;
// Indexed by the number of materials minus one, like kOffsets below, so both tables must cover the
// cap of 4 that updateContent1 puts on the materials.
constexpr const char* kMaterialBacks[] = {"ui/awake/Awaken_bg_006.png", "ui/awake/Awaken_bg_005.png",
                                          "ui/awake/Awaken_bg_004.png", "ui/awake/Awaken_bg_003.png"};
// The x positions of the material icons around the centre of the area: three materials take row 2
// and stand at -147, 0 and 147.
const std::vector<std::vector<float>> kOffsets = {{0}, {-147, 147}, {-147, 0, 147}, {-185, -62, 62, 185}};
const platform::Color3B kRed{255, 0, 0}, kGreen{0, 255, 0}, kBeige{240, 221, 188};

// Reads a list of whole numbers from a config row. A null row or a missing list gives an empty
// result, and an entry that is not a whole number becomes 0 instead of being skipped, so the ids
// and amounts of a recipe still pair up by index.
std::vector<int64_t> wholes(const Json* row, const char* name) {
    std::vector<int64_t> out;
    if (const Json* list = row ? JsonField::find(*row, name) : nullptr; list && list->is_array())
        for (const Json& value : *list) out.push_back(JsonField::whole(value).value_or(0));
    return out;
}

// Without the manager a bare item is built from the id, so callers still get an object to show.
std::shared_ptr<AwakeItem> itemOf(int64_t id) {
    return g_awakeItemManager ? g_awakeItemManager->getItem(id) : std::make_shared<AwakeItem>(id);
}

// A count label at the icon's lower right.
void setCountLabel(const std::shared_ptr<platform::Node>& iconNode, const std::string& text, platform::Color3B colour) {
    // The label is looked up by name and reused, so refreshing the same icon replaces the text
    // instead of stacking a second label on it.
    auto label = std::dynamic_pointer_cast<platform::ui::Text>(iconNode->getChildByName("countLabel"));
    if (!label) {
        label = platform::ui::Text::create("", "", 22);
        label->setName("countLabel");
        // Anchored at its right edge, so a longer count grows to the left and stays over the icon.
        label->setAnchorPoint({1, 0});
        label->setPosition({100, 4});
        label->enableOutline({0, 0, 0, 255}, 2);
        iconNode->addChild(label, 10);
    }
    label->setString(text);
    label->setTextColor(platform::Color4B(colour, 255));
}

std::shared_ptr<platform::Node> makeIcon(const std::shared_ptr<AwakeItem>& item, int mode) {
    auto node = c_Base::createNode_ccs("c_Icon");
    if (auto* icon = node ? c_Base::viewOf<c_Icon>(node.get()) : nullptr) icon->setItem(item, mode);
    return node;
}

void openObtainWay(int64_t id) {
    if (!g_sceneManager || !g_tipManager) return;
    auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer());
    if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(id);
}
}  // namespace

// Returns early without a layout or an item, before any part is looked up. The c_Icon and
// c_AwakeMark views are attached to their placeholder nodes before the first refresh, because the
// refresh finds them there with viewOf.
AwakeItemCompose::AwakeItemCompose(std::shared_ptr<AwakeItem> item) {
    auto root = loadContent(kLayout);
    if (!root || !item) return;
    c_Border::Big::dress(part("frame"), texts::get(kTitleText), [this] { hide(); });
    _strip = part<platform::ui::ListView>("lv");
    if (_strip) _strip->setBounceEnabled(false);
    if (auto node = part("mark")) c_Base::createNodeFromNode_ccs(node, "c_AwakeMark");
    _content1 = part("content1");
    _content2 = part("content2");
    if (auto b = findPart<platform::ui::Button>(_content1, "btnCompose", kind())) {
        b->setTitleText(texts::get(kComposeButtonText));
        b->addClickEventListener([this](platform::ui::Widget*) { onComposeClicked(); });
    }
    if (auto b = findPart<platform::ui::Button>(_content1, "btnGet", kind())) {
        b->setTitleText(texts::get(kGetText));
        b->addClickEventListener([this](platform::ui::Widget*) {
            if (_data1) openObtainWay(_data1->getID());
        });
    }
    if (auto b = findPart<platform::ui::Button>(_content2, "btnBack", kind())) {
        b->setTitleText(texts::get(kBackText));
        b->addClickEventListener([this](platform::ui::Widget*) {
            if (guard()) onBackClicked();
        });
    }
    if (auto lv = findPart<platform::ui::ListView>(_content2, "lv", kind())) lv->setBounceEnabled(true);
    // Both panels have their own node named "icon", so the search is made within each panel and
    // not in the whole dialog.
    for (const char* name : {"icon"})
        for (const auto& panel : {_content1, _content2})
            if (auto node = panel ? findPart<platform::Node>(panel, name, kind()) : nullptr) c_Base::createNodeFromNode_ccs(node, "c_Icon");
    // The item enters the path first: updateContent1 then finds a path of one, which means no
    // parent, and shows a plain owned count.
    addItem(item);
    updateContent1(item);
}

// Asked by the taps that move along the path, which drop the tap when it returns false. Without a
// scene manager there is nothing to block touches with, so the tap goes through.
bool AwakeItemCompose::guard() { return !g_sceneManager || g_sceneManager->showTouchSwallowLayer(kTreeGuardSeconds); }

bool AwakeItemCompose::showsPanel1() const { return _content1 && _content1->isVisible(); }

// Null when the index is past the icons now on show, such as for an item with fewer materials.
c_Icon* AwakeItemCompose::materialIcon(size_t i) const {
    return i < _iconList.size() ? c_Base::viewOf<c_Icon>(_iconList[i].get()) : nullptr;
}

void AwakeItemCompose::setMark(int64_t id) {
    if (auto* mark = _node ? c_Base::viewOf<c_AwakeMark>(part("mark").get()) : nullptr) mark->updateView(id);
}

// Shows the item with its recipe. It expects the item to be the last entry of _dataSource already,
// and it rebuilds the material icons from scratch, so it also serves as the refresh after a
// compose.
void AwakeItemCompose::updateContent1(const std::shared_ptr<AwakeItem>& item) {
    _data1 = item;
    if (_content1) _content1->setVisible(true);
    if (_content2) _content2->setVisible(false);
    // Emptied together with the material area below, since onComposeRsp animates exactly the icons
    // listed here.
    _iconList.clear();
    const Json* row = item->getBase();
    const int64_t owned = item->getCount();
    if (auto node = _content1 ? findPart<platform::Node>(_content1, "icon", kind()) : nullptr) {
        if (auto* icon = c_Base::viewOf<c_Icon>(node.get())) icon->setItem(item, c_Icon::ShowNoName);
        if (_dataSource.size() > 1) {
            // The last entry is the item itself, so the one before it is the parent whose recipe
            // led here. If that recipe needs ids 11 and 12 in amounts 3 and 5, and item 12 is
            // shown with 4 owned, the label reads "4/5" in red.
            const auto& parent = _dataSource[_dataSource.size() - 2];
            const auto ids = wholes(parent->getBase(), "composeNeedId");
            const auto nums = wholes(parent->getBase(), "composeNeedNum");
            int64_t need = 0;
            for (size_t i = 0; i < ids.size(); ++i)
                if (ids[i] == item->getID()) {
                    need = i < nums.size() ? nums[i] : 0;
                    break;
                }
            setCountLabel(node, std::to_string(owned) + "/" + std::to_string(need), owned < need ? kRed : kGreen);
        } else {
            // The item the dialog was opened with is not needed by a parent, so only the owned
            // count is shown, and nothing at all for zero.
            setCountLabel(node, owned > 0 ? std::to_string(owned) : "", kBeige);
        }
    }
    if (auto name = findPart<platform::ui::Text>(_content1, "lblName", kind())) {
        name->setString(row ? JsonField::textOr(*row, "name", "") : "");
        name->setTextColor(platform::Color4B(
            UIHelper::getLabelColorByQuality(UIHelper::Quality::fromJson(row ? row->value("quality", Json()) : Json())), 255));
    }
    if (auto gold = findPart<platform::ui::Text>(_content1, "lblGold", kind()))
        gold->setString(std::to_string(row ? JsonField::wholeOr(*row, "composeNeedGold", 0) : 0));

    auto area = _content1 ? findPart<platform::Node>(_content1, "nodeCompse", kind()) : nullptr;
    if (area) {
        area->removeAllChildren();
        const auto ids = wholes(row, "composeNeedId");
        const auto nums = wholes(row, "composeNeedNum");
        // Capped at 4 because the backgrounds and offsets have no entry beyond that; further
        // materials are not drawn, though onComposeClicked still checks them.
        const size_t n = std::min<size_t>(ids.size(), 4);
        // With no materials n - 1 would wrap around to a huge index, so the background is created
        // only when there is at least one.
        if (n > 0) {
            auto back = platform::ui::ImageView::create(kMaterialBacks[n - 1]);
            area->addChild(back, -1);
        }
        for (size_t i = 0; i < n; ++i) {
            auto material = itemOf(ids[i]);
            auto node = makeIcon(material, c_Icon::ShowNoName);
            if (!node) continue;
            node->setPosition({kOffsets[n - 1][i], 0});
            area->addChild(node);
            const int64_t need = i < nums.size() ? nums[i] : 0;
            setCountLabel(node, std::to_string(material->getCount()) + "/" + std::to_string(need),
                          material->getCount() < need ? kRed : kGreen);
            if (auto* icon = c_Base::viewOf<c_Icon>(node.get()))
                icon->enableIconClick([this, i](const std::shared_ptr<BaseData>&) {
                    if (guard()) onItemClicked(i);
                });
            _iconList.push_back(node);
        }
    }
    setMark(item->getID());
}

// Shows where an item that cannot be composed is obtained. _data1 is left alone and still names
// the item last shown on the compose panel.
void AwakeItemCompose::updateContent2(const std::shared_ptr<AwakeItem>& item) {
    _data2 = item;
    if (_content1) _content1->setVisible(false);
    if (_content2) _content2->setVisible(true);
    if (auto node = _content2 ? findPart<platform::Node>(_content2, "icon", kind()) : nullptr)
        if (auto* icon = c_Base::viewOf<c_Icon>(node.get())) icon->setItem(item, c_Icon::ShowOnlyNameRight);
    if (auto l = findPart<platform::ui::Text>(_content2, "lblNum", kind()))
        l->setString(texts::caption(kOwnedText) + std::to_string(item->getCount()));
    if (auto lv = findPart<platform::ui::ListView>(_content2, "lv", kind())) {
        lv->removeAllItems();
        for (int64_t way : wholes(item->getBase(), "obtainWay")) {
            auto cell = c_Base::createCell_css("l_ObtainCell", *lv, c_Base::Margin{0, 0, 0, 0});
            auto* view = cell.widget ? c_Base::viewOf<l_ObtainCell>(cell.widget.get()) : nullptr;
            // The cell is already in the list when its way is set, so one that cannot show its way
            // has to be taken out again or it would leave an empty row.
            if (!view || !view->setObtainWayId(way)) {
                if (cell.item) lv->removeItem(lv->getIndex(cell.item.get()));
            }
        }
    }
    setMark(item->getID());
}

// The index refers to the recipe of _data1 and is checked against it, since the list is read
// afresh.
void AwakeItemCompose::onItemClicked(size_t material) {
    if (!_data1) return;
    const auto ids = wholes(_data1->getBase(), "composeNeedId");
    if (material >= ids.size()) return;
    auto item = itemOf(ids[material]);
    // Must come before the refresh: only after the push is _data1's item second to last, where
    // updateContent1 looks for the parent.
    addItem(item);
    if (item->isComposeAvaliable()) updateContent1(item);
    else updateContent2(item);
}

// Goes back to a step of the path by dropping what follows it. With items 10, 20 and 30 on the
// path, a tap on 10 finds index 0, keeps 1 entry and removes 30, then 20. If an id occurs twice,
// the first one wins; a tap on the last step removes nothing and just refreshes the panel.
void AwakeItemCompose::onLvItemClicked(int64_t id) {
    auto at = std::find_if(_dataSource.begin(), _dataSource.end(), [id](const auto& r) { return r->getID() == id; });
    if (at == _dataSource.end()) return;
    const size_t keep = static_cast<size_t>(at - _dataSource.begin()) + 1;
    while (_dataSource.size() > keep) removeItem(_dataSource.size() - 1);
    updateContent1(_dataSource.back());
}

void AwakeItemCompose::onBackClicked() {
    // The first item has nothing before it, so the path never becomes empty through this button.
    if (_dataSource.size() < 2) return;
    removeItem(_dataSource.size() - 1);
    updateContent1(_dataSource.back());
}

// The current row shows the mark and no arrow; an earlier row shows the arrow that points on to
// the next step.
void AwakeItemCompose::markRow(size_t position, bool current) {
    auto row = _strip ? _strip->getItem(static_cast<int>(position)) : nullptr;
    if (!row) return;
    if (auto arrow = row->getChildByName("arrow")) arrow->setVisible(!current);
    if (auto mark = row->getChildByName("current")) mark->setVisible(current);
}

// Appends a step to the path and its row to the strip. The path grows even when the layout has no
// strip, so navigation does not depend on it.
void AwakeItemCompose::addItem(const std::shared_ptr<AwakeItem>& item) {
    _dataSource.push_back(item);
    if (!_strip) return;
    // The row that was last until now gets its arrow before the new one is pushed; afterwards the
    // last index would be the new row.
    if (_strip->getItemCount() > 0) markRow(_strip->getItemCount() - 1, false);
    auto row = platform::ui::Layout::create();
    row->setContentSize({kRowWidth, kRowHeight});
    if (auto icon = makeIcon(item, c_Icon::ShowNoName)) {
        icon->setPosition({kRowWidth / 2, kRowHeight / 2 + 12});
        icon->setScale(0.8f);
        row->addChild(icon);
        // Only a composable item can be tapped here, because onLvItemClicked opens the compose
        // panel without checking.
        if (item->isComposeAvaliable())
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                const int64_t id = item->getID();
                view->enableIconClick([this, id](const std::shared_ptr<BaseData>&) {
                    if (guard()) onLvItemClicked(id);
                });
            }
    }
    auto arrow = platform::Sprite::create(kArrow);
    arrow->setName("arrow");
    arrow->setPosition({kRowWidth - 8, kRowHeight / 2 + 12});
    arrow->setVisible(false);
    row->addChild(arrow, 2);
    auto current = platform::Sprite::create(kCurrentMark);
    current->setName("current");
    current->setPosition({kRowWidth / 2, 14});
    row->addChild(current, 2);
    _strip->pushBackCustomItem(row);
    reposition();
}

// Erases the same position from the path and the strip, which keeps row i and entry i the same
// item, then marks the row that is now last as current.
void AwakeItemCompose::removeItem(size_t position) {
    if (position >= _dataSource.size()) return;
    _dataSource.erase(_dataSource.begin() + static_cast<std::ptrdiff_t>(position));
    if (_strip && position < _strip->getItemCount()) _strip->removeItem(static_cast<int>(position));
    if (_strip && _strip->getItemCount() > 0) markRow(_strip->getItemCount() - 1, true);
    reposition();
}

void AwakeItemCompose::reposition() {
    if (!_strip) return;
    // The layout is brought up to date first, as the scroll position read and set below depends on
    // it.
    _strip->doLayout();
    if (_strip->getItemCount() < 4) _strip->jumpToLeft();
    else if (static_cast<float>(_strip->getItemCount()) * kRowWidth - -_strip->getInnerContainerPosition().x > kStripWidth)
        _strip->jumpToRight();
}

// Materials are checked before gold, and the first failure ends the attempt, so the player gets
// one hint at a time. The counts are not changed here; the panel is refreshed after the server's
// reply.
void AwakeItemCompose::onComposeClicked() {
    if (!_data1) return;
    const auto ids = wholes(_data1->getBase(), "composeNeedId");
    const auto nums = wholes(_data1->getBase(), "composeNeedNum");
    for (size_t i = 0; i < ids.size(); ++i)
        if (itemOf(ids[i])->getCount() < (i < nums.size() ? nums[i] : 0)) {
            if (g_tipManager) g_tipManager->flyMsg(texts::get(kShortText));
            return;
        }
    const Json* row = _data1->getBase();
    const int64_t gold = row ? JsonField::wholeOr(*row, "composeNeedGold", 0) : 0;
    // Without a player model the gold is treated as too low, so no request is sent.
    if (!g_selfModel || g_selfModel->getGold() < gold) {
        openObtainWay(ITEM_GOLD);
        return;
    }
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("composeAwakeItem", whileAlive([this](const Json&, const std::string&) { onComposeRsp(); }),
                                Json{{"itemID", _data1->getID()}});
}

// Flies a copy of each material to the centre of the area, then plays the effect, then refreshes
// the panel. The icons themselves are only hidden; updateContent1 replaces them at the end.
void AwakeItemCompose::onComposeRsp() {
    auto area = _content1 ? findPart<platform::Node>(_content1, "nodeCompse", kind()) : nullptr;
    if (!area || !_data1) return;
    for (const auto& node : _iconList) {
        node->setVisible(false);
        auto* icon = c_Base::viewOf<c_Icon>(node.get());
        auto material = icon ? std::dynamic_pointer_cast<AwakeItem>(icon->getData()) : nullptr;
        auto res = material && g_uiHelper ? g_uiHelper->getIconResByID(material->getID()) : std::nullopt;
        auto flying = platform::Sprite::create(res.value_or(""));
        // The copy is added to the same parent as the icon, so the icon's position can be used
        // unchanged, and (0, 0) is the centre the icons are spread around.
        flying->setPosition(node->getPosition());
        area->addChild(flying, 5);
        flying->runAction(platform::Sequence::create(
            {platform::MoveTo::create(0.2f, platform::Vec2{0, 0}), platform::RemoveSelf::create()}));
    }
    // The id is kept and the item fetched again when the effect ends, so the panel is rebuilt from
    // what the manager holds by then.
    const int64_t id = _data1->getID();
    std::function<void()> finish = whileAlive([this, id] {
        updateContent1(itemOf(id));
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kComposedText));
    });
    std::function<void()> play = whileAlive([area, finish] {
        auto effect = getAnim("scene", kEffect, {}, true, finish);
        // Without an effect nothing would call finish, and the panel would stay with its icons
        // hidden, so it is called directly.
        if (!effect) {
            finish();
            return;
        }
        area->addChild(effect, 6);
    });
    // The sequence runs on the dialog, so it ends with it.
    runAction(platform::Sequence::create({platform::DelayTime::create(0.2f), platform::CallFunc::create(play)}));
}

void AwakeItemCompose::installOpener() {
    TipManager::setOpener("AwakeItemCompose", [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto item = std::dynamic_pointer_cast<AwakeItem>(args.record);
        // A record that is null, of another type or not composable opens nothing, which keeps the
        // first step of the path a composable item.
        if (!item || !item->isComposeAvaliable()) return nullptr;
        return std::make_shared<AwakeItemCompose>(item);
    });
}
