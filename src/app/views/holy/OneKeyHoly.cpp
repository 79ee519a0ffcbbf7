/*
 * Runs the robbing loop and its reveal as two chains that meet in one queue. Entering the stage
 * sends the first batch, using an MP item beforehand if needed. A reply's rows join the queue, and
 * the manager then decides whether another batch goes out, without waiting for the rows to be
 * shown. A timer takes the queue row by row into the list, and an empty queue ends the reveal with
 * the closing line and the done button. The network mask is up while rows are being revealed.
 */
#include "app/views/holy/OneKeyHoly.h"

#include <nlohmann/json.hpp>

#include "app/network/Http.h"
#include "app/views/holy/OneKeyHolyCell.h"
#include "app/views/holy/OneKeyHolyCell2.h"
#include "config/Texts.h"
#include "data/Item.h"
#include "engine/Context.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace holy {

namespace {

// Runs during static initialisation, so the tip can be opened by name without other code calling
// this file. Argument "a" is the relic's row; "c" allows the use of an MP item and counts as true
// when it is not a boolean.
const bool registered = [] {
    TipManager::setOpener(OneKeyHoly::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        const Json& flag = args.arg("c");
        return std::make_shared<OneKeyHoly>(args.arg("a"), flag.is_boolean() ? flag.get<bool>() : true);
    });
    return true;
}();

// Without a role model the MP reads as 0, which firstBatch treats as too little whenever a robbery
// costs anything.
int64_t roleMp() { return g_selfModel ? g_selfModel->getMp() : 0; }

// Lays the shown nodes side by side, centred in `width`.
void centreIn(const std::vector<std::shared_ptr<platform::Node>>& nodes, float width) {
    // Hidden nodes take no room, so callers must set text and visibility first. In a width of 515,
    // shown nodes 100 and 60 wide total 160: x starts at 177.5 and the centres land at 227.5 and
    // 307.5.
    float total = 0;
    for (const auto& n : nodes)
        if (n && n->isVisible()) total += n->getContentSize().width * n->getScaleX();
    float x = (width - total) / 2;
    for (const auto& n : nodes) {
        if (!n || !n->isVisible()) continue;
        const float w = n->getContentSize().width * n->getScaleX();
        n->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        n->setPositionX(x + w / 2);
        x += w;
    }
}

}  // namespace

// The row is copied, so the tip does not depend on the caller's record. When the layout fails to
// load, the list stays null, which is why later steps test each part before use. No request leaves
// from here; that waits for onEnter.
OneKeyHoly::OneKeyHoly(const Json& row, bool useMpItems) : _row(std::make_shared<Json>(row)), _useMpItems(useMpItems) {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto title = part<platform::ui::Text>("title")) {
        title->setString(texts::get(kTextTitle));
        title->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
    if (auto sweep = part<platform::ui::Text>("lblSweep")) {
        sweep->setString(texts::get(kTextSweep));
        sweep->setVisible(false);
    }
    if (auto stop = part<platform::ui::Button>("btnBuy")) {
        stop->setTitleText(texts::get(kTextStop));
        stop->setVisible(false);
        stop->addClickEventListener([this](platform::ui::Widget*) { onStop(); });
    }
    if (auto button = part<platform::ui::Button>("btn_close"))
        button->addClickEventListener([this](platform::ui::Widget*) { close(); });
    if (auto button = part<platform::ui::Button>("btn_continue")) {
        button->setTitleText(texts::get(kTextDone));
        button->setVisible(false);
        button->addClickEventListener([this](platform::ui::Widget*) { close(); });
    }
    // These three texts form the closing line. They stay hidden until endReveal finds the relic
    // complete, or until firstBatch borrows Text_5 to report that there is no MP item.
    for (const char* name : {"Text_5", "Text_4", "Text_3"}) show(name, false);
    if (auto area = part("Panel_List")) {
        area->setContentSize(platform::Size(kListWidth, kListHeight));
        _list = platform::ui::ListView::create();
        _list->setName("resultList");
        _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
        _list->setContentSize(platform::Size(kListWidth, kListHeight));
        area->addChild(_list);
    }
    if (auto caption = part<platform::ui::Text>("Text_5_0")) caption->setString(texts::get(kTextItems));
    layoutItemLine();
}

void OneKeyHoly::layoutItemLine() {
    auto item = g_itemManager ? g_itemManager->getMyItemByTypeID(kMpItem) : nullptr;
    if (auto count = part<platform::ui::Text>("Text_3_0")) count->setString("x" + std::to_string(item ? item->getCount() : 0));
    // The line stays hidden: it is laid out for a stop button this tip never shows.
    auto line = std::vector<std::shared_ptr<platform::Node>>{part("Text_5_0"), part("Image_9_0"), part("Text_3_0")};
    // centreIn skips hidden nodes, so the line has to be visible while it is measured and placed;
    // it is hidden again straight after.
    for (const auto& n : line)
        if (n) n->setVisible(true);
    auto panel = part("Panel");
    centreIn(line, panel ? panel->getContentSize().width : kListWidth);
    for (const auto& n : line)
        if (n) n->setVisible(false);
}

void OneKeyHoly::onEnter() {
    TipBase::onEnter();
    // A node can enter the stage more than once. Without this flag a second entry would start a
    // second robbing loop and spend MP again.
    if (_started) return;
    _started = true;
    firstBatch();
}

void OneKeyHoly::onExit() {
    lowerMask();
    ScopedNode::onExit();
}

void OneKeyHoly::firstBatch() {
    // Three ways on from here: enough MP sends a batch at once; too little MP with an item in the
    // bag uses the item first; too little MP and no item sends nothing and shows the shortage
    // line.
    if (roleMp() < HolyManager::getRobMpCost()) {
        if (!_useMpItems) return;
        auto item = g_itemManager ? g_itemManager->getMyItemByTypeID(kMpItem) : nullptr;
        if (!item || item->getCount() <= 0) {
            // No request is made on this path, so no reply will ever bring up the done button; it
            // has to be shown here.
            _shortOfMp = true;
            showDoneButton();
            if (auto line = part("Text_5")) {
                line->setVisible(true);
                auto panel = part("Panel");
                centreIn({line}, panel ? panel->getContentSize().width : kListWidth);
            }
            for (const char* name : {"Text_4", "Text_3"})
                if (auto node = part(name)) node->setVisible(false);
            return;
        }
        if (!g_svrManager) return;
        SvrManager::SendOptions options;
        options.onFailure = whileAlive([this] { showDoneButton(); });
        // The batch goes out from the item's reply, not beside it, because the robbery needs the
        // MP that the item brings. The true flag tells the parameter builder that an item was just
        // used. A failed item request ends in the done button without a batch.
        g_svrManager->s_httpRequest("UseMP", whileAlive([this](const Json&, const std::string&) {
                                        if (!_stopped) sendBatch(true);
                                    }),
                                    Json{{"itemID", kMpItem}}, options);
        return;
    }
    if (!_stopped) sendBatch(false);
}

void OneKeyHoly::sendBatch(bool afterMpItem) {
    if (!g_svrManager || !g_holyManager) return;
    // Noted before the request, so that onRobReply can compare the MP before and after the batch.
    // One field is enough because the next batch is sent only once the previous reply has been
    // handled.
    _mpBefore = roleMp();
    ++_batches;
    SvrManager::SendOptions options;
    // A refused batch ends the loop; the rows shown so far stay and the tip can be closed.
    options.onFailure = whileAlive([this] {
        // During a reveal the button is left to endReveal, which shows it after the last queued
        // row.
        if (!_revealing) showDoneButton();
    });
    g_svrManager->s_httpRequest("RobHoly",
                                whileAlive([this](const Json& reply, const std::string&) { onRobReply(reply); }),
                                g_holyManager->getOneKeyRobParams(*_row, afterMpItem), options);
}

void OneKeyHoly::onRobReply(const Json& reply) {
    if (!g_holyManager) return;
    // Read once for the whole reply. Rows that arrive with the relic already composable are still
    // shown, but they neither raise _expected nor change the manager's robbed fragment.
    const bool complete = g_holyManager->isHolyComposable(*_row);
    const Json* rows = JsonField::find(reply, "dropArr");
    if (rows && rows->is_array())
        for (const Json& entry : *rows) {
            _queue.push_back(entry);
            if (!complete) {
                const int64_t fragment = JsonField::wholeOr(entry, "fragmentID", 0);
                // A missing or zero id means the robbery took no fragment and clears the value.
                // Each row overwrites the one before, so the reply's last row decides what
                // remains.
                g_holyManager->setRobHolyFragmentID(fragment > 0 ? std::optional<int64_t>(fragment) : std::nullopt);
                ++_expected;
            }
        }
    // Only a reply that finds no reveal running starts one. While one runs, new rows just join the
    // queue; a second chain of timers would pop the same queue and skip rows.
    if (!_revealing) {
        _revealing = true;
        if (!_masked && g_http) {
            g_http->_showMask();
            _masked = true;
        }
        // A reply without rows still passes through endReveal, which lowers the mask again and
        // shows the done button.
        if (_queue.empty())
            endReveal();
        else
            showNext();
    }
    // Must follow the queueing above: the next batch overwrites _mpBefore, and its rows are to
    // come after these. It is sent while the current rows are still being revealed.
    if (g_holyManager->shouldSendNextOneKeyBatch(*_row, reply, _mpBefore, roleMp())) sendBatch(false);
}

void OneKeyHoly::showNext() {
    if (_queue.empty()) {
        endReveal();
        return;
    }
    // The entry is copied and stays at the front of the queue until its delay has passed; the
    // timer pops it. Five rows in a first reveal take 0.11 + 4 × 0.35 = 1.51 seconds before
    // endReveal runs.
    const Json entry = _queue.front();
    // _rowNumber runs on through later reveals, so the tall first-row cell appears once per tip.
    // The cast gives both branches of the choice the same type.
    const bool first = _rowNumber == 1;
    std::shared_ptr<OneKeyHolyCell> cell = first ? std::static_pointer_cast<OneKeyHolyCell>(platform::ui::create<OneKeyHolyCell2>())
                                                 : platform::ui::create<OneKeyHolyCell>();
    cell->setData(entry, _rowNumber);
    _cells.push_back(cell);
    if (_list) {
        _list->pushBackCustomItem(cell);
        // The new row must be laid out before the scroll, so that the bottom it slides to includes
        // that row. The first two rows measure 260 + 210 = 470 against a list height of 460, so
        // sliding starts with the third.
        _list->doLayout();
        if (_rowNumber >= 3) _list->scrollToBottom(kSlideSeconds, false);
    }
    layoutItemLine();
    ++_rowNumber;
    delayCall(first ? kFirstStep : kLaterStep, [this] {
        if (!_queue.empty()) _queue.pop_front();
        showNext();
    });
}

void OneKeyHoly::endReveal() {
    // Panel and list shrink together from 460 to 420 once the reveal is over, and stay so if a
    // later reply starts another reveal.
    if (auto area = part("Panel_List")) area->setContentSize(platform::Size(kListWidth, kListHeightDone));
    if (_list) _list->setContentSize(platform::Size(kListWidth, kListHeightDone));
    showDoneButton();
    // Both counters start at 1. Five counted rows bring _expected to 6, and showing them brings
    // _rowNumber to 6, so the closing line waits until the counted rows have been shown. Uncounted
    // rows only push _rowNumber further ahead.
    if (_rowNumber >= _expected && g_holyManager && g_holyManager->isHolyComposable(*_row)) {
        if (auto t = part<platform::ui::Text>("Text_5")) {
            t->setString(texts::get(kTextAll));
            t->setVisible(true);
        }
        if (auto t = part<platform::ui::Text>("Text_4")) {
            t->setString(JsonField::textOr(*_row, "name", ""));
            const UIHelper::Quality quality =
                _row->contains("quality") ? UIHelper::Quality::fromJson((*_row)["quality"]) : UIHelper::Quality(6);
            const platform::Color3B c = UIHelper::getLabelColorByQuality(quality);
            t->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
            t->setVisible(true);
        }
        if (auto t = part<platform::ui::Text>("Text_3")) {
            t->setString(texts::get(kTextIsYours));
            t->setVisible(true);
        }
        auto panel = part("Panel");
        // Comes after the texts are set and visible, since the placing depends on their final
        // widths.
        centreIn({part("Text_5"), part("Text_4"), part("Text_3")}, panel ? panel->getContentSize().width : kListWidth);
    }
    lowerMask();
    // Cleared last; from here the next reply may start a fresh reveal and raise the mask again.
    _revealing = false;
}

bool OneKeyHoly::closingLineShown() const {
    // Text_4 is the part to ask: Text_5 is also shown for the MP shortage, while Text_4 is made
    // visible only by endReveal.
    auto line = part("Text_4");
    return line && line->isVisible();
}

void OneKeyHoly::showDoneButton() {
    if (auto button = part("btn_continue")) button->setVisible(true);
    if (auto stop = part("btnBuy")) stop->setVisible(false);
}

void OneKeyHoly::onStop() {
    _stopped = true;
    showDoneButton();
    layoutItemLine();
}

void OneKeyHoly::lowerMask() {
    // The flag pairs each hide with a show made by this tip. Both endReveal and onExit come
    // through here, and without it the second call would lower a mask that another request had
    // raised.
    if (!_masked) return;
    _masked = false;
    if (g_http) g_http->_hideMask();
}

void OneKeyHoly::close() {
    // Two buttons lead here, so the flag keeps a second tap from dispatching the event twice.
    // Nothing after hide() touches a member of the tip.
    if (_closed) return;
    _closed = true;
    hide();
    if (g_gameContext) {
        Json event{{"name", HOLY_MSG::ROB_HOLY_ONE_KEY}};
        g_gameContext->dispatchEvt(event);
    }
}

}  // namespace holy
