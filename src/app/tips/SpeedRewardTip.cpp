/*
 * Fills the whole result in the constructor: once the layout is loaded it wires the close button,
 * writes the captions, then the purchases left, the stage name, the amounts and the drops. The
 * drawing goes through static helpers of the booty, offline and query tips, so a change to one of
 * those shows here too. The opener hands the reply over as argument "a".
 */
#include "app/tips/SpeedRewardTip.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/tips/BootyRewardTip.h"
#include "app/tips/OfflineRewardTip.h"
#include "app/tips/SpeedRewardQueryTip.h"
#include "config/Texts.h"
#include "managers/HandUpManager.h"
#include "managers/TipManager.h"

using platform::Json;

namespace {
constexpr int64_t kCollectText = 127055;
constexpr int64_t kSpeedCaptionText = 127061;
constexpr int64_t kStageCaptionText = 127049;
constexpr int64_t kGoldCaptionText = 127053;
constexpr int64_t kExpCaptionText = 127054;
constexpr int64_t kRewardsText = 127051;
}  // namespace

void SpeedRewardTip::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        return std::make_shared<SpeedRewardTip>(args.arg("a"));
    });
}

SpeedRewardTip::SpeedRewardTip(const Json& reply) {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    BootyRewardTip::wireClose(*this, root, kCollectText);
    BootyRewardTip::setCaption(root, "Text_2_2", kSpeedCaptionText);
    BootyRewardTip::setCaption(root, "Text_2_1", kStageCaptionText);
    BootyRewardTip::setCaption(root, "Text_2_0", kGoldCaptionText);
    BootyRewardTip::setCaption(root, "Text_2", kExpCaptionText);
    BootyRewardTip::setLabel(root, "Text_8", texts::get(kRewardsText));
    // The reply has already counted this purchase.
    const int64_t left = HandUpManager::getSpeedRewardMaxTimes() - (g_handUpManager ? g_handUpManager->getSpeedRewardTimes() : 0);
    // With a limit of 5 and 2 bought the line shows 3; without the manager no purchase is counted
    // and the full limit shows.
    SpeedRewardQueryTip::showTimesLeft(root, "Text_Time", left);
    const Json barrier = BootyRewardTip::currentBarrier();
    BootyRewardTip::setLabel(root, "Text_Stage", barrier.is_object() ? barrier.value("name", std::string()) : "");
    OfflineRewardTip::showAmounts(root, reply);
    // A reply that is not an object must not reach value(), which throws on other JSON types; a
    // null value goes on in its place.
    BootyRewardTip::fillDrops(root, reply.is_object() ? reply.value("dropData", Json()) : Json());
}
