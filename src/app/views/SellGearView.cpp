/*
 * Runs a sell panel whose texts, request name and id field come from the Sale given at
 * construction. Row taps and the quality choice both change the selection, which is addressed by
 * row position from 1, and updBtm then redraws the count and gold from its tally. The sell button
 * hands the chosen ids to askSale; sendSale posts ids to the server, and a successful reply
 * empties the selection before the rows are loaded anew.
 */
#include "app/views/SellGearView.h"

#include <nlohmann/json.hpp>

#include "app/components/BaseSellCell.h"
#include "app/components/SourceListView.h"
#include "app/scenes/CityScene.h"
#include "app/views/ChooserBar.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/Json.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kBarY = 60;
constexpr float kEntrySeconds = 0.3f;
// The quick choice's rows, in its order: row 1 the greens, row 2 the blues.
constexpr int64_t kRowQuality[] = {5, 4};
const platform::Color4B kYellow(255, 198, 0, 255);

// Anchored at the left edge and middle height, so a number that grows longer extends to the right
// and keeps its line.
std::shared_ptr<platform::ui::Text> caption(const std::string& text) {
    auto made = platform::ui::Text::create(text, "Arial", 24);
    made->setTextColor(kYellow);
    made->enableOutline({0, 0, 0, 255}, 1);
    made->setAnchorPoint(platform::Vec2(0, 0.5f));
    return made;
}

}  // namespace

// The selection reads the rows' count, quality, id and price through callbacks bound to this
// object, so they reflect the rows at the time it asks.
SellGearView::SellGearView(const Sale& sale)
    : _sale(sale),
      _selection(kSelectLimit, {[this] { return rowCount(); }, [this](size_t i) { return qualityAt(i); },
                                [this](size_t i) { return idAt(i); }, [this](size_t i) { return priceAt(i); }}),
      _listEffect(sale.entrance) {
    setName(_sale.view);
}

SellGearView::~SellGearView() = default;

void SellGearView::flyMsg(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text);
}

void SellGearView::init() {
    CityScene::putBackground(kListBg);
    setTitle(texts::get(_sale.title));
    listFromManager(true);

    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    ChooserBar::addPlate(*this, kFrameZ + 1);
    // Places a node on the bar, dy above or below its middle line. The bar moves down by the
    // height adaptation: with sub at 40 and dy at 20, y is 60 + 20 - 40 = 40.
    auto place = [&](const std::shared_ptr<platform::Node>& node, float x, float dy) {
        node->setPosition(platform::Vec2(x, kBarY + dy - sub));
        addChild(node, kFrameZ + 2);
    };
    place(caption(texts::get(_sale.count)), 20, 20);
    _countLabel = caption("0");
    _countLabel->setName("sellCount");
    place(_countLabel, 150, 20);
    place(caption(texts::get(_sale.gold)), 20, -20);
    auto gold = platform::Sprite::create(kGoldIcon);
    gold->setScale(0.3f);
    place(gold, 148, -20);
    _goldLabel = caption("0");
    _goldLabel->setName("sellGold");
    place(_goldLabel, 170, -20);
    auto button = [&](const char* name, const char* image, const char* pressed, int text, float x, int cmd) {
        auto made = platform::ui::Button::create(image, pressed);
        made->setName(name);
        made->setTitleText(texts::get(text));
        made->setTitleFontSize(22);
        made->addClickEventListener(whileAlive([this, cmd](platform::ui::Widget*) { onCmd(cmd); }));
        place(made, x, 0);
    };
    button("btnQuality", kQualityImage, kQualityPressed, _sale.byQuality, 385, 2);
    button("btnSell", kSellImage, kSellPressed, _sale.sell, 550, 1);
}

void SellGearView::initListView() {
    if (_list) _list->removeFromParent();
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    // The list grows by sub and starts lower by the same amount, so its top edge stays put: with
    // sub at 40 the bottom is 70 and the top is 70 + kListHeight + 40, the same kListHeight + 110
    // as with sub at 0.
    const float height = kListHeight + sub, bottom = kBarY + 50 - sub;
    _list = SourceListView::create(platform::Size(kItemWidth, height), kItemHeight);
    _list->setName("listView");
    _list->setPosition(platform::Vec2(10, bottom));
    _list->setClippingEnabled(true);
    _list->setSource(SourceListView::cells([this] { return rowCount(); }, [this](size_t at) {
        // The list counts from 0 and the selection from 1, so row 0 is position 1. Asking the
        // selection here keeps a row's tick when its cell is made again.
        const int position = static_cast<int>(at) + 1;
        return cellAt(at, position, _selection.isSelected(position));
    }));
    _list->setRowTapListener(whileAlive([this](int index, bool onIcon) { selectAt(index + 1, onIcon); }));
    addChild(_list, kFrameZ + 1);
    _list->reloadData();
    // The entrance plays when the panel first opens, not after a sale.
    if (_listEffect) {
        // Cleared before the slide, so that later rebuilds of the list appear in place.
        _listEffect = false;
        _list->slideIn(kItemWidth, kEntrySeconds);
    }
}

void SellGearView::selectAt(int position, bool onIcon) {
    // The totals are redrawn only when the selection reports that the tap changed something; the
    // callback it is given shows the limit message.
    if (_selection.tap(position, onIcon, _list.get(), [this] { flyMsg(texts::get(_sale.limit)); })) updBtm();
}

void SellGearView::updBtm() {
    const auto [count, gold] = _selection.tally();
    _sellGold = gold;
    // init calls listFromManager before it makes these labels, so they may still be null.
    if (_countLabel) _countLabel->setString(std::to_string(count));
    if (_goldLabel) _goldLabel->setString(std::to_string(gold));
}

void SellGearView::updListByQuality(int64_t quality, bool selected, const std::shared_ptr<platform::Node>& mark) {
    // A tick that selects nothing is taken back: its mark is hidden and a message says why.
    // Clearing a tick that changes nothing goes on to the normal refresh.
    if (_selection.selectQuality(quality, selected) == 0 && selected) {
        if (mark) mark->setVisible(false);
        flyMsg(texts::get(_sale.noneOfQuality));
        return;
    }
    // The cells on show are updated in place, so the list keeps its scroll position.
    if (_list) _selection.showOn(*_list);
    updBtm();
}

std::vector<int64_t> SellGearView::selectedIDs() const { return _selection.ids(); }

void SellGearView::onCmd(int cmd) {
    if (cmd == 2) {
        bool plain = false;
        // The quick choice covers qualities 5 and 4, so at least one row above 3 is needed to open
        // it: rows of 1 and 3 give the message, and a single 4 opens the dialog.
        for (size_t i = 0; i < rowCount() && !plain; ++i) plain = qualityAt(i) > 3;
        if (!plain) {
            flyMsg(texts::get(_sale.noQuality));
            return;
        }
        if (g_tipManager)
            g_tipManager->showSellTip2(whileAlive(
                [this](const std::vector<bool>& states, int row, const std::shared_ptr<platform::Node>& tick) {
                    // Rows count from 1: row 2 reads states[1] and quality 4. Testing for row < 1
                    // first keeps a negative row from turning into a huge index in the cast.
                    if (row < 1 || row > 2 || static_cast<size_t>(row) > states.size()) return;
                    updListByQuality(kRowQuality[row - 1], states[static_cast<size_t>(row) - 1], tick);
                }));
        return;
    }
    if (cmd != 1) return;
    const std::vector<int64_t> ids = selectedIDs();
    if (ids.empty()) {
        flyMsg(texts::get(_sale.nothing));
        return;
    }
    // Without a tip manager the sale stops here, before askSale receives the ids.
    if (!g_tipManager) return;
    askSale(ids);
}

void SellGearView::sendSale(const std::vector<int64_t>& ids) {
    if (!g_svrManager) return;
    // The reply may come after the panel has closed, hence the whileAlive wrapper.
    g_svrManager->s_httpRequest(_sale.request, whileAlive([this](const Json& result, const std::string& code) {
                                    // Any code but "success" leaves the selection and the list as
                                    // they were. A result that holds no whole number is reported
                                    // as 0 gold.
                                    if (code == "success") success_sell(JsonField::whole(result).value_or(0));
                                }),
                                Json{{_sale.idsField, ids}});
}

// The message shows the gold from the server's reply, not the total worked out on the bar.
void SellGearView::success_sell(int64_t goldTotal) {
    flyMsg(texts::get(_sale.sold, goldTotal));
    // The selection goes by position, and after a sale the same positions belong to other rows, so
    // it is emptied before the list is loaded again.
    _selection.clear();
    updBtm();
    listFromManager(false);
}
