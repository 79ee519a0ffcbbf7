/*
 * Sends the sweep request from the constructor and plays its reply back as a chain of delayed
 * reveal() calls, one row each. _awards holds the results for the length of the chain, _cells the
 * rows made so far, and _enabled decides whether the dialog may close. Each way out of the request
 * ends in enableButtons(): no server manager, a refusal, an empty reply or the last row. The mask
 * is shared with other requests, so _masked records whether this dialog raised it.
 */
#include "app/views/arena/ArenaMopup.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/BorderFrame.h"
#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/network/Http.h"
#include "app/views/arena/ArenaMopupCell.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs at static initialisation and hands the tip manager an opener of its own, because this
// dialog's constructor takes arguments. A missing opponentID becomes 0.
const bool registered = [] {
    TipManager::setOpener("ArenaMopup", [](const TipManager::TipArgs& args) {
        const int64_t opponent = JsonField::whole(args.arg("opponentID")).value_or(0);
        return std::make_shared<ArenaMopup>(args.action, opponent);
    });
    return true;
}();

}  // namespace

ArenaMopup::ArenaMopup(std::function<void()> callback, int64_t opponentID)
    : _callback(std::move(callback)), _awards(std::make_unique<Json>(Json::array())) {
    auto root = loadContent(kLayout);
    if (!root) return;
    // The frame view has to be created on the layout's node first; viewOf() then finds it there.
    // Its close button starts disabled, like the done button below.
    if (auto frameNode = part("frame")) {
        c_Base::createNodeFromNode_ccs(frameNode, "c_Border.Big");
        if (auto* frame = c_Base::viewOf<c_Border::Big>(frameNode.get())) {
            frame->setTitle(texts::get(kTextTitle));
            frame->setCloseListener(whileAlive([this] { onClose(); }));
            frame->setCloseEnabled(false);
        }
    }
    if (auto done = part<platform::ui::Button>("btnDone")) {
        done->setTitleText(texts::get(kTextDone));
        done->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onClose(); }));
        done->setEnabled(false);
        done->setBright(false);
    }
    if (auto panel = part("listPanel")) {
        _list = platform::ui::ScrollView::create();
        _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
        _list->setClippingEnabled(true);
        _list->setContentSize(panel->getContentSize());
        _list->setInnerContainerSize(panel->getContentSize());
        panel->addChild(_list);
    }
    if (!g_svrManager) {
        enableButtons();
        return;
    }
    SvrManager::SendOptions options;
    // A refused sweep leaves nothing to reveal: the player may close at once.
    options.onFailure = whileAlive([this] { enableButtons(); });
    g_svrManager->s_httpRequest("ArenaMopup", whileAlive([this](const Json& reply, const std::string&) { onReply(reply); }),
                                Json{{"num", kFights}, {"opponentID", opponentID}}, options);
}

ArenaMopup::~ArenaMopup() = default;


void ArenaMopup::onExit() {
    lowerMask();
    ScopedNode::onExit();
}

// The results are copied into _awards because the delayed reveals read them after the reply has
// gone. A missing or non-array awardArray counts as empty.
void ArenaMopup::onReply(const Json& reply) {
    const Json* awards = JsonField::find(reply, "awardArray");
    *_awards = awards && awards->is_array() ? *awards : Json::array();
    if (_awards->empty()) {
        enableButtons();
        return;
    }
    // The _masked test keeps the mask from being raised twice, since lowerMask() lowers it once.
    if (g_http && !_masked) {
        g_http->_showMask();
        _masked = true;
    }
    reveal(0);
}

// Adds the row at index and schedules the next; the call with index equal to the number of results
// adds nothing and ends the chain. With five results the first two rows wait 0.1 seconds each and
// the other three 0.1 + 0.25, so the buttons open after about 1.25 seconds.
void ArenaMopup::reveal(size_t index) {
    if (index >= _awards->size()) {
        lowerMask();
        enableButtons();
        return;
    }
    auto cell = platform::ui::create<ArenaMopupCell>((*_awards)[index], static_cast<int>(index + 1));
    _cells.push_back(cell);
    float wait = kStep;
    if (_list) {
        const platform::Size area = _list->getContentSize();
        // Positions count from the bottom, so a taller container means that all the rows must be
        // placed again. With three rows in an area 600 high, inner is 780 and the rows stand at
        // 520, 260 and 0.
        const float inner = std::max(area.height, static_cast<float>(_cells.size()) * ArenaMopupCell::kHeight);
        _list->setInnerContainerSize({area.width, inner});
        for (size_t i = 0; i < _cells.size(); ++i)
            _cells[i]->setPosition(platform::Vec2(0, inner - static_cast<float>(i + 1) * ArenaMopupCell::kHeight));
        _list->getInnerContainer()->addChild(cell);
        if (index >= 2) {
            // The list stands one row back and slides the new row into view.
            auto container = _list->getInnerContainer();
            container->stopAllActions();
            container->setPosition(platform::Vec2(0, -ArenaMopupCell::kHeight));
            container->runAction(platform::MoveTo::create(kSlide, platform::Vec2(0, 0)));
            wait += kSlide;
        } else {
            // The first two rows keep the container's top at the area's top: an area of 400 with
            // two rows gives 400 - 520 = -120.
            _list->setInnerContainerPosition(platform::Vec2(0, area.height - inner));
        }
    }
    delayCall(wait, [this, index] { reveal(index + 1); });
}

void ArenaMopup::enableButtons() {
    _enabled = true;
    if (auto done = part<platform::ui::Button>("btnDone")) {
        done->setEnabled(true);
        done->setBright(true);
    }
    if (auto frameNode = part("frame"))
        if (auto* frame = c_Base::viewOf<c_Border::Big>(frameNode.get())) frame->setCloseEnabled(true);
}

// Does nothing unless this dialog's mask is up, so both the end of the chain and onExit() may call
// it.
void ArenaMopup::lowerMask() {
    if (!_masked) return;
    _masked = false;
    if (g_http) g_http->_hideMask();
}

// The _enabled test holds even if a click gets past the disabled buttons. The callback is copied
// first, so that calling it after hide() does not depend on the dialog still existing.
void ArenaMopup::onClose() {
    if (!_enabled) return;
    auto callback = _callback;
    hide();
    if (callback) callback();
}
