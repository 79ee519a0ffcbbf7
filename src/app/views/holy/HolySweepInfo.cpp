/*
 * Sends the robbery request once on entering the stage, keeps the reply's rows and shows them one
 * by one on a timer. `_next` is the row to come and `_masked` tells whether this tip holds the
 * request mask; each way out of the reveal goes through lowerMask. Closing reports the fragment
 * won.
 */
#include "app/views/holy/HolySweepInfo.h"

#include <nlohmann/json.hpp>

#include "app/network/Http.h"
#include "app/tips/SweepFrame.h"
#include "app/views/holy/HolySweepCell.h"
#include "config/Texts.h"
#include "managers/HolyManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace holy {

namespace {

const bool registered = [] {
    TipManager::setOpener(HolySweepInfo::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        return std::make_shared<HolySweepInfo>(args.arg("list"), args.reply);
    });
    return true;
}();

}  // namespace

HolySweepInfo::HolySweepInfo(const Json& request, std::function<void(const Json&)> onClose)
    : _request(std::make_shared<Json>(request)), _entries(std::make_shared<Json>(Json::array())),
      _onClose(std::move(onClose)) {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    _list = SweepFrame::fill(root, texts::get(kTextTitle), kTextWaiting, kTextContinue, whileAlive([this] { close(); }));
}

void HolySweepInfo::onEnter() {
    TipBase::onEnter();
    // Entering the stage again doesn't rob a second time. Without a server manager `_sent` stays
    // false, so a later entry can still send.
    if (_sent || !g_svrManager) return;
    _sent = true;
    g_svrManager->s_httpRequest("RobHoly", whileAlive([this](const Json& reply, const std::string&) { onReply(reply); }),
                                *_request);
}

void HolySweepInfo::onExit() {
    lowerMask();
    ScopedNode::onExit();
}

void HolySweepInfo::onReply(const Json& reply) {
    const Json* rows = JsonField::find(reply, "dropArr");
    *_entries = rows && rows->is_array() ? *rows : Json::array();
    _next = 0;
    if (!_masked && g_http) {
        g_http->_showMask();
        _masked = true;
    }
    if (_entries->empty()) {
        endReveal();
        return;
    }
    revealNext();
}

void HolySweepInfo::revealNext() {
    if (_next >= _entries->size()) {
        endReveal();
        return;
    }
    const Json& entry = (*_entries)[_next++];
    const int64_t fragment = JsonField::wholeOr(entry, "fragmentID", 0);
    // `_won` keeps the last fragment won, while the manager follows the newest row: fragments 0,
    // 7, 0 leave `_won` at 7 and the manager's value cleared.
    if (fragment > 0) _won = fragment;
    if (g_holyManager) g_holyManager->setRobHolyFragmentID(fragment > 0 ? std::optional<int64_t>(fragment) : std::nullopt);
    auto cell = platform::ui::create<HolySweepCell>();
    cell->setData(entry, static_cast<int>(_cells.size()) + 1);
    _cells.push_back(cell);
    // From the third row on the list slides on so the new row is in view.
    SweepFrame::append(_list.get(), cell, _cells.size() >= 3);
    if (_next >= _entries->size()) {
        endReveal();
        return;
    }
    // The first row appears with the reply, the second 0.11 s later and the others 0.35 s apart,
    // so five rows are complete after 0.11 + 3 * 0.35 = 1.16 s.
    delayCall(_cells.size() == 1 ? kFirstStep : kLaterStep, [this] { revealNext(); });
}

void HolySweepInfo::endReveal() {
    if (auto waiting = part("lblSweep")) waiting->setVisible(false);
    lowerMask();
}

void HolySweepInfo::lowerMask() {
    // Both endReveal and onExit come here; the flag makes sure one raised mask is lowered only
    // once.
    if (!_masked) return;
    _masked = false;
    if (g_http) g_http->_hideMask();
}

void HolySweepInfo::close() {
    if (_closed) return;
    _closed = true;
    // The callback and the result are copied first, so nothing after hide() reads the tip's
    // members.
    auto onClose = _onClose;
    const Json won = _won ? Json(*_won) : Json();
    hide();
    if (onClose) onClose(won);
}

}  // namespace holy
