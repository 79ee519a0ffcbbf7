/*
 * Asks whether to buy one more speed reward and carries the purchase out. The constructor works
 * out the remaining times and the price and fills the layout; onConfirm checks both, sends the
 * request and, on the reply, opens the reward tip, moves the guide on and closes. _left and _price
 * are not refreshed while the dialog is open.
 */
#include "app/tips/SpeedRewardQueryTip.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/tips/BootyRewardTip.h"
#include "app/utility/Local.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/GuideManager.h"
#include "managers/HandUpManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {
constexpr int64_t kTitleText = 127063;
constexpr int64_t kStageCaptionText = 127049;
constexpr int64_t kPriceText = 127059;
constexpr int64_t kMessageText = 127058;
constexpr int64_t kTimesLeftText = 127060;
constexpr int64_t kCollectText = 127055;
constexpr int64_t kNoneLeftText = 127057;
// The rich label carries this name so that a later showTimesLeft can find it and replace it.
constexpr const char* kRichName = "timesLeftRich";
}  // namespace

// Registers a factory under NAME with the tip manager; the arguments passed to it are ignored. It
// has to run before the dialog is asked for by that name.
void SpeedRewardQueryTip::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs&) -> std::shared_ptr<platform::Node> {
        return std::make_shared<SpeedRewardQueryTip>();
    });
}

// Puts a rich text where the layout has a plain label. The label is emptied but kept, since its
// height places the new text, which is centred across the parent. Calling it again is fine: the
// earlier rich text is removed first, so they do not pile up.
void SpeedRewardQueryTip::showTimesLeft(const platform::NodePtr& root, const char* placeName, int64_t left) {
    auto place = root ? root->findByName(placeName) : nullptr;
    if (!place) return;
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(place)) label->setString("");
    auto parent = place->getParent();
    if (!parent) return;
    parent->removeChildByName(kRichName);
    const int64_t vip = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    auto rich = platform::ui::RichText::create();
    rich->setName(kRichName);
    rich->pushBackElement(platform::ui::RichElement::makeText(
        1, platform::Color3B(255, 255, 255), 255,
        texts::get(kTimesLeftText, left, vip, HandUpManager::getSpeedRewardMaxTimes()), "", kRichFontSize));
    rich->formatText();
    rich->setAnchorPoint({0.5f, 0.5f});
    rich->setPosition(parent->getContentSize().width / 2, place->getPositionY());
    parent->addChild(rich);
}

SpeedRewardQueryTip::SpeedRewardQueryTip() {
    setName(NAME);
    // Worked out once, as the dialog opens.
    const int64_t bought = g_handUpManager ? g_handUpManager->getSpeedRewardTimes() : 0;
    _left = HandUpManager::getSpeedRewardMaxTimes() - bought;
    // The price is that of the next purchase: with 2 already bought, the cost of the third is
    // looked up, and a limit of 5 would leave 3.
    _price = g_clientDB ? g_clientDB->getCostCountByTypeAndTime(kCostType, bought + 1) : 0;
    auto root = loadContent(kLayout);
    if (!root) return;
    BootyRewardTip::setLabel(root, "guankaName", texts::get(kTitleText));
    BootyRewardTip::setCaption(root, "Text_2_1", kStageCaptionText);
    const Json barrier = BootyRewardTip::currentBarrier();
    BootyRewardTip::setLabel(root, "Text_Stage", barrier.is_object() ? barrier.value("name", std::string()) : "");
    BootyRewardTip::setLabel(root, "Text_52", texts::get(kPriceText));
    BootyRewardTip::setLabel(root, "Text_Msg", texts::get(kMessageText));
    BootyRewardTip::setLabel(root, "Text_Diamond", std::to_string(_price));
    showTimesLeft(root, "Text_OverCount", _left);
    BootyRewardTip::wireClose(*this, root);
    if (auto confirm = part<platform::ui::Button>("btnConfirm")) {
        BootyRewardTip::setLabel(confirm, "Text_Name", texts::get(kCollectText));
        confirm->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onConfirm(); }));
    }
}

void SpeedRewardQueryTip::onEnter() {
    TipBase::onEnter();
    // The automatic next fight waits while the question is open.
    if (g_battleManager) keep(g_battleManager->holdIdleFight());
}

// The checks run from cheapest to answer: no times left gives a message, too few diamonds leads to
// the charge tip, and only then is a request sent. Having exactly the price is enough, as 50 > 50
// is false.
void SpeedRewardQueryTip::onConfirm() {
    if (_left <= 0) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kNoneLeftText));
        return;
    }
    const int64_t diamonds = g_selfModel ? g_selfModel->getDiamond() : 0;
    if (_price > diamonds) {
        if (g_tipManager) g_tipManager->showVipTips("CHARGE");
        return;
    }
    // One purchase at a time: a second press while the first is on its way sends nothing.
    if (_buying || !g_svrManager) return;
    // Set before sending and cleared by both the reply and the failure handler; if either forgot
    // it, the button would stay dead for as long as the dialog is open.
    _buying = true;
    SvrManager::SendOptions options;
    // After a failure the dialog stays open with the same price, so the player can press again.
    options.onFailure = whileAlive([this] { _buying = false; });
    g_svrManager->s_httpRequest(
        "OnlineSpeedAward",
        whileAlive([this](const Json& reply, const std::string&) {
            _buying = false;
            // The mark is stored under the role's id, so each role on this device has its own.
            if (g_localShare && g_selfModel)
                g_localShare->update(kLessonKey + std::to_string(g_selfModel->getRoleID()), kLessonBought);
            if (g_tipManager) g_tipManager->showTipLayerWithParam("SpeedRewardTip", reply);
            // The guide moves on only after the reward tip has been asked for, and its current
            // step is saved before nextStep leaves it.
            if (g_guideManager) {
                g_guideManager->checkSaveKeyStep();
                g_guideManager->nextStep();
            }
            hide();
        }),
        Json::object(), options);
}
