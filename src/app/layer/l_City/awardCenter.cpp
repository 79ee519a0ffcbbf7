/*
 * Shows the awards in the player model as a scrolling list inside a framed pop-up and sends a
 * claim when a cell's button is pressed. init prepares the frame and a clipping layout, then
 * setListView puts the list inside it. Rows read the model at the moment they are filled, so the
 * panel keeps no copy of the awards. A claim runs from the cell to onTakeAward and the server, and
 * on success through the model back to setListView.
 */
#include "app/layer/l_City/awardCenter.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Border/Middle.h"
#include "app/components/SourceListView.h"
#include "app/layer/l_City/l_AwardCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

void awardCenter::onNodeEnter(platform::Node& node) {
    c_Base::onNodeEnter(node);
    centreOnScreen();
}

void awardCenter::init() {
    if (auto* border = getUIAs<c_Border::Middle>("nodeBg", "c_Border.Middle")) {
        border->runInit();
        border->setCloseListener();
        border->setTitle(texts::get(kTextTitle));
        if (auto title = border->titleLabel()) title->setTextColor({255, 255, 255, 255});
    }
    if (auto picture = part<platform::ui::ImageView>("imgTitleBg"))
        picture->loadTexture(kTitleImage);

    auto clip = platform::ui::Layout::create();
    clip->setClippingEnabled(true);
    clip->setContentSize({kListWidth, kListHeight});
    clip->setPosition({kListX, kListY});
    if (auto root = getUI("nodeBg")) root->addChild(clip, 10);
    _clippingNode = clip;
    setListView();
}

void awardCenter::setListView() {
    const Json list = g_selfModel ? g_selfModel->getAwardCenterDB() : Json::array();
    if (!list.is_array() || list.empty()) {
        hide();
        return;
    }
    // This method runs again after a successful claim, so the previous list has to go first or the
    // new one would lie on top of it.
    if (auto old = _listView.lock()) old->removeFromParent();
    auto clip = _clippingNode.lock();
    if (!clip) return;
    auto view = SourceListView::create({kListWidth, kListHeight}, kRowHeight);
    _listView = view;
    clip->addChild(view);
    auto take = whileAlive([this](int64_t awardID) { onTakeAward(awardID); });
    SourceListView::Source source;
    // The count is asked of the model at each call and can shrink between two fills, which is why
    // fillRow checks its index again.
    source.numberOfRows = [] {
        return g_selfModel && g_selfModel->getAwardCenterDB().is_array()
                   ? static_cast<int>(g_selfModel->getAwardCenterDB().size())
                   : 0;
    };
    source.fillRow = [take](platform::ui::Widget& holder, int index, bool) {
        // A holder may still carry the cell of another award, and cells are added as children, so
        // it is emptied before the index is even checked.
        holder.removeAllChildren();
        if (!g_selfModel) return;
        const Json& awards = g_selfModel->getAwardCenterDB();
        if (!awards.is_array() || index < 0 || static_cast<size_t>(index) >= awards.size()) return;
        auto cell = c_Base::createNode_ccs(l_AwardCell::NAME);
        auto* view = cell ? c_Base::viewOf<l_AwardCell>(cell.get()) : nullptr;
        if (!view) return;
        cell->setSwallowTouches(false);
        holder.addChild(cell);
        view->initNode(awards[static_cast<size_t>(index)], take);
    };
    view->setSource(std::move(source));
    view->reloadData();
}

void awardCenter::onTakeAward(int64_t awardID) {
    if (!g_svrManager) return;
    // The award leaves the player's list only once the server gave it: a refused claim
    // keeps the entry, its cell and the city's icon.
    std::weak_ptr<platform::Node> weak = self();
    g_svrManager->s_httpRequest("TakeAward", [weak, awardID](const Json&, const std::string&) {
        // The model is updated even when the panel has gone in the meantime. The rebuild alone
        // needs the panel, so that is held weakly and looked up again.
        if (g_selfModel) g_selfModel->takeAwardCenter(awardID);
        auto panel = weak.lock();
        if (auto* view = panel ? c_Base::viewOf<awardCenter>(panel.get()) : nullptr) view->setListView();
    }, Json{{"awardID", awardID}});
}
