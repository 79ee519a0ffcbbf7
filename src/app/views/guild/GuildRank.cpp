/*
 * Shows two guild rankings in one recycling table, with a kept reply, a scroll place and a
 * first-showing flag for each tab. init builds the frame, tabs and table, then chooses tab 1. A
 * choice goes through onSelectedChanged, which either redraws from the kept reply or asks the
 * server, whose reply enters through updateView(reply). The table holds no rows itself: it pulls
 * their number from rows() and their content through fillRow, both of which follow _tab, so a
 * change of tab or reply needs a reloadData to be seen.
 */
#include "app/views/guild/GuildRank.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Border/Big.h"
#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/views/guild/PopCell.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    c_Base::ccsClass<GuildRank>(GuildRank::NAME);
    return true;
}();

const platform::Color3B kTabOff(167, 130, 77), kTabOn(255, 229, 151);
const platform::Color4B kRankOutline(97, 71, 34, 255);
// The tab buttons stand where the layout's own tabs do; the table fills the top of the
// list area, the own-rank line lies under it.
constexpr float kTabX[] = {110, 300}, kTabY = 712, kTableX = 2, kTableY = 170;
constexpr float kFrameHeight = 790;
// What the reward window of the same layout shows and this layer does not.
constexpr const char* kForeign[] = {"imgBg", "lblTitle", "btnTab1", "btnTab2", "btnTab3", "pnlGuild", "lblNote"};

// One lasting null value, so that keptReply can return a reference even when it has nothing to
// give.
const Json& nullJson() {
    static const Json none;
    return none;
}

}  // namespace

GuildRank::GuildRank() = default;
GuildRank::~GuildRank() = default;

// Tabs count from 1 and the arrays from 0, hence tab - 1. The reference is good until a new reply
// for that tab replaces the old one.
const Json& GuildRank::keptReply(int tab) const {
    if (tab < 1 || tab > kTabs || !_replies[tab - 1]) return nullJson();
    return *_replies[tab - 1];
}

// Falls back to a lasting empty array when there is no reply or its `list` is no array, so callers
// can take the size without checking.
const Json& GuildRank::rows() const {
    static const Json empty = Json::array();
    const Json* list = JsonField::find(keptReply(_tab), "list");
    return list && list->is_array() ? *list : empty;
}

void GuildRank::onNodeEnter(platform::Node&) { centreOnScreen(); }

void GuildRank::init() {
    // The layout is placed for a window of the screen's size; in this layer's own holder its
    // root fills the holder.
    if (auto root = node()) {
        // Placing the root at its size times its anchor puts its lower left corner on the holder's
        // origin: 640 wide with an anchor of 0.5, it stands at x = 320.
        const platform::Size size = root->getContentSize();
        root->setPosition(size.width * root->getAnchorPoint().x, size.height * root->getAnchorPoint().y);
    }
    // The reward window's frame, tabs and panels go.
    if (auto root = node())
        for (const char* name : kForeign)
            if (auto part = root->getChildByName(name)) part->setVisible(false);
    // The window is this layer's own, made here: in the layout its parts' names would shadow
    // those the reward window looks up.
    if (auto root = node())
        if (auto frameNode = c_Base::createNode_ccs("c_Border.Big")) {
            const float width = root->getContentSize().width;
            frameNode->setName("bigBorder");
            frameNode->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            // It stops short of the layout's top, so that its title stays on the screen.
            frameNode->setContentSize(platform::Size(width, kFrameHeight));
            // With its anchor in the middle, a frame 790 high stands at y = 395, so its lower edge
            // meets the bottom of the root.
            frameNode->setPosition(width / 2, kFrameHeight / 2);
            // The order of -1 draws the frame behind the root's children of order 0 and above; at
            // a higher order it could cover the tabs and the table.
            root->addChild(frameNode, -1);
            if (auto* frame = c_Base::viewOf<c_Border::Big>(frameNode.get())) {
                frame->setCustomContentSize(width, kFrameHeight);
                frame->setTitle(texts::get(kTextTitle));
                frame->setCloseListener(whileAlive([this] { hide(); }));
            }
        }
    if (auto close = part<platform::ui::Button>("btnBottom")) {
        close->setTitleText(texts::get(kTextClose));
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }

    _group = UIGroup::create();
    if (auto root = node())
        for (int tab = 1; tab <= kTabs; ++tab) {
            UISelectButton::Params params;
            params.normalImg = "ui/public/public_199_over.png";
            params.moveImg = "ui/public/public_199_over.png";
            params.downImg = "ui/public/public_200_up.png";
            params.disableImg = "ui/public/public_239.png";
            params.label = texts::get(kTextTabs[tab - 1]);
            params.labelColorNormal = kTabOff;
            params.labelColorSelect = kTabOn;
            params.labelSizeNormal = 20;
            params.labelSizeSelect = 22;
            auto button = UISelectButton::create(params);
            button->setName("tab" + std::to_string(tab));
            button->enableOutline({0, 0, 0, 255}, 1);
            // Tab 1 stands at x = 110 and tab 2 at x = 300. The buttons must join the group in tab
            // order, because the click callback hands the button's index on as the tab number.
            button->setPosition(kTabX[tab - 1], kTabY);
            // The owner hears a click before the group selects the button.
            button->setClickedCallback(
                whileAlive([this](UISelectButton& pressed) { onSelectedChanged(pressed.getIndex()); }));
            root->addChild(button);
            _group->addBtn(button);
        }

    if (auto holder = getUI("listHolder")) {
        _table = SourceListView::create(platform::Size(kTableWidth, kTableHeight), kRowHeight);
        _table->setName("rankTable");
        _table->setPosition(kTableX, kTableY);
        // The count and the rows are looked up at each call, never copied into the table, so they
        // match whichever tab is chosen at that moment.
        _table->setSource({[this] { return static_cast<int>(rows().size()); },
                           [this](platform::ui::Widget& holder, int index, bool reused) {
                               fillRow(holder, index, reused);
                           }});
        holder->addChild(_table);
    }
    // The line stays blank until updateView runs for the first time.
    if (auto line = part<platform::ui::Text>("lblMyRank")) {
        line->enableOutline(kRankOutline, 2);
        line->setString("");
    }

    // Selecting marks the button, and the call after it loads the tab. This comes last because
    // loading uses the table and the own-rank line made above.
    _group->setSelectBtnByIndex(1);
    onSelectedChanged(1);
}

// Tabs outside 1 to 2 are ignored, which keeps every tab - 1 index below in range.
void GuildRank::onSelectedChanged(int tab) {
    if (tab < 1 || tab > kTabs) return;
    // The place must be read before _tab changes and the table reloads, or it would be that of the
    // new rows. On the very first choice _tab is still 0, so there is nothing to save.
    if (tab != _tab && _tab != 0 && _table) _saved[_tab - 1] = _table->firstVisibleRow();
    _tab = tab;
    if (_replies[tab - 1]) {
        updateView();
        return;
    }
    // The rows of the tab left go until this tab's reply comes.
    if (_table) _table->reloadData();
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("AllianceRank",
                                whileAlive([this](const Json& reply, const std::string& code) {
                                    if (code == "success") updateView(reply);
                                }),
                                Json{{"type", tab}});
}

void GuildRank::updateView(const Json& reply) {
    if (_tab < 1 || _tab > kTabs) return;
    // Takes a copy, because rows() and fillRow go on reading it long after this call has returned.
    _replies[_tab - 1] = std::make_unique<Json>(reply);
    updateView();
}

// Redraws the chosen tab from what is kept. A missing `myrank` counts as 0 and so shows as
// unranked.
void GuildRank::updateView() {
    if (_tab < 1 || _tab > kTabs) return;
    const Json& shown = keptReply(_tab);
    const int64_t myrank = JsonField::wholeOr(shown, "myrank", 0);
    if (auto line = part<platform::ui::Text>("lblMyRank"))
        line->setString(myrank == 0 ? texts::get(kTextUnranked) : texts::get(kTextPlace) + std::to_string(myrank));
    if (!_table) return;
    // _flying is raised only around this reloadData, so the rows it fills slide in, while rows
    // filled later by scrolling are put straight in place.
    _flying = !_shownOnce[_tab - 1];
    _shownOnce[_tab - 1] = true;
    _table->reloadData();
    _flying = false;
    // Comes after the reload, as the jump needs the tab's own rows in the table. A tab not left
    // before has no saved place and stays where the reload put it.
    if (const auto& saved = _saved[_tab - 1]) _table->jumpToRow(saved->first, saved->second);
}

// Whether a cell can be reused is judged by what the holder contains, not by the `reused` flag: a
// first child that is a PopCell is refilled, and anything else is removed and a new cell made.
void GuildRank::fillRow(platform::ui::Widget& holder, int index, bool) {
    const Json& list = rows();
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    platform::NodePtr cellNode = holder.getChildren().empty() ? nullptr : holder.getChildren().front();
    PopCell* cell = cellNode ? c_Base::viewOf<PopCell>(cellNode.get()) : nullptr;
    if (!cell) {
        holder.removeAllChildren();
        cellNode = c_Base::createNode_ccs(PopCell::NAME);
        if (!cellNode) return;
        holder.addChild(cellNode);
        cell = c_Base::viewOf<PopCell>(cellNode.get());
        if (!cell) return;
    }
    // The row's place comes from its position in the list, so index 0 is handed over as place 1.
    cell->setData(_tab, index + 1, list[static_cast<size_t>(index)]);
    // A reused cell may still be flying in from its earlier row; unless stopped, that move would
    // go on shifting it after it is refilled.
    cellNode->stopAllActions();
    cellNode->setPosition(0, 0);
    if (_flying) {
        // Each row starts one table width to the right and waits a step longer than the one above:
        // row 3 waits 3 * 0.05 = 0.15 s, slides for 0.25 s and rests at 0.40 s.
        cellNode->setPositionX(kTableWidth);
        cellNode->runAction(
            platform::Sequence::create({platform::DelayTime::create(kFlyStep * static_cast<float>(index)),
                                        platform::MoveTo::create(kFlyTime, platform::Vec2(0, 0))}));
    }
}
