/*
 * Sends the sweep request for a group and plays its reply back as a timed series of list cells.
 * The constructor locks the confirm button and sends; onReply stores the reply and starts reveal,
 * which adds one cell per run and schedules itself until it hands over to finish. close is the
 * common end of both buttons and passes the stored reply on, an empty object if none came.
 */
#include "app/views/expedition/ExpeditionMopup.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/views/expedition/ExpeditionMopupCell1.h"
#include "app/views/expedition/ExpeditionMopupCell2.h"
#include "config/Texts.h"
#include "managers/ExpeditionManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener("ExpeditionMopup", [](const TipManager::TipArgs& args) {
        return std::make_shared<ExpeditionMopup>(args.reply, JsonField::whole(args.arg("mapNum")).value_or(0));
    });
    return true;
}();

}  // namespace

// Group 5 spans barriers 13 to 15. Two entries give m = 2, so the numbers are 12 + 1 + 1 = 14 and
// 12 + 1 + 2 = 15.
std::vector<int64_t> ExpeditionMopup::barrierNumbers(int64_t group, size_t entries) {
    std::vector<int64_t> numbers;
    if (entries < 1 || entries > 3) return numbers;
    const int64_t m = static_cast<int64_t>(entries);
    for (int64_t j = 1; j <= m; ++j) numbers.push_back((group - 1) * 3 + (3 - m) + j);
    return numbers;
}

ExpeditionMopup::ExpeditionMopup(Closed closed, int64_t group)
    : _closed(std::move(closed)), _reply(std::make_unique<Json>(Json::object())) {
    auto root = loadContent(kLayout);
    if (!root) return;
    c_Border::Big::dress(part("ProjectNode_1"), texts::get(kTextTitle), whileAlive([this] { close(); }));
    if (auto done = part<platform::ui::Button>("btnChallenge")) {
        done->setTitleText(texts::get(kTextDone));
        done->setVisible(false);
        done->setEnabled(false);
        done->addClickEventListener(whileAlive([this](platform::ui::Widget*) { close(); }));
    }
    if (auto loading = part<platform::ui::Text>("lblLoading"))
        loading->setString(texts::get(kTextLoading));
    setClosable(true);
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest(
        "ExpeditionMopup", whileAlive([this](const Json& reply, const std::string&) { onReply(reply); }),
        Json{{"mapNum", group}});
}

ExpeditionMopup::~ExpeditionMopup() = default;

void ExpeditionMopup::setClosable(bool closable) {
    if (auto frameNode = part("ProjectNode_1"))
        if (auto* frame = c_Base::viewOf<c_Border::Big>(frameNode.get())) frame->setCloseEnabled(closable);
}

// Reads the button's real state, not a flag, so a missing frame or button counts as not closable.
bool ExpeditionMopup::canClose() const {
    auto frameNode = part("ProjectNode_1");
    auto button = frameNode ? platform::ui::findPart<platform::ui::Button>(frameNode, "btnClose", kind()) : nullptr;
    return button && button->isEnabled();
}

size_t ExpeditionMopup::cellCount() const {
    auto list = part<platform::ui::ListView>("lv");
    return list ? list->getItems().size() : 0;
}

void ExpeditionMopup::onReply(const Json& reply) {
    *_reply = reply;
    setClosable(false);
    delayCall(kFirstWait, [this] { reveal(0); });
}

// `next` walks the barrier cells, then the drops cell, then the end. With three entries, 0 to 2
// are barriers, 3 is the drops and 4 calls finish; the cells come 0.5, 1.5, 2.5 and 3.5 seconds
// after the reply. If barrierNumbers returns nothing, the drops cell comes first.
void ExpeditionMopup::reveal(size_t next) {
    auto list = part<platform::ui::ListView>("lv");
    const Json entries = _reply->value("currencyArr", Json::array());
    const int64_t group = g_expeditionManager ? g_expeditionManager->getLastGroupNumAndSceneNum().first : 0;
    const auto numbers = barrierNumbers(group, entries.is_array() ? entries.size() : 0);
    const bool drops = next >= numbers.size();
    if (next > numbers.size()) {
        finish();
        return;
    }
    std::shared_ptr<platform::Node> cell;
    float height = kBarrierCellHeight;
    if (drops) {
        cell = platform::ui::create<ExpeditionMopupCell2>(_reply->value("dropData", Json::array()));
        height = kDropsCellHeight;
    } else {
        // Within bounds: a list of numbers that is not empty is as long as `entries`.
        cell = platform::ui::create<ExpeditionMopupCell1>(entries[next], numbers[next]);
    }
    if (list) {
        auto item = platform::ui::Layout::create();
        item->setContentSize(platform::Size(kCellWidth, height));
        item->addChild(cell);
        list->pushBackCustomItem(item);
        // Laid out at once, so the position tested next takes the new item into account.
        list->doLayout();
        if (list->getInnerContainerPosition().y < 0) list->scrollToBottom(kScrollSeconds);
    }
    delayCall(kCellWait, [this, next] { reveal(next + 1); });
}

void ExpeditionMopup::finish() {
    _done = true;
    if (auto loading = part("lblLoading")) loading->setVisible(false);
    setClosable(true);
    if (auto done = part<platform::ui::Button>("btnChallenge")) {
        done->setVisible(true);
        done->setEnabled(true);
    }
}

void ExpeditionMopup::close() {
    // Both buttons lead here, and the flag makes a second press harmless: the stored function is
    // moved out below and can be called once.
    if (_closing) return;
    _closing = true;
    Closed closed = std::move(_closed);
    // Copied before hide(), so the call that follows reads locals and not members.
    const Json reply = *_reply;
    hide();
    if (closed) closed(reply);
}
