/*
 * Shows what was earned offline as a dialog built once, in the constructor, from the reply it is
 * given. The opener takes that reply from the tip argument "a". The constructor loads the layout,
 * fills the captions, the time line, the stage and the amounts, then passes the drop data to the
 * helper shared with BootyRewardTip. Nothing of the reply is kept afterwards.
 */
#include "app/tips/OfflineRewardTip.h"

#include <nlohmann/json.hpp>

#include "app/tips/BootyRewardTip.h"
#include "config/Texts.h"
#include "managers/HandUpManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {
constexpr int64_t kCollectText = 127055;
constexpr int64_t kTimeCaptionText = 127052;
constexpr int64_t kStageCaptionText = 127049;
constexpr int64_t kGoldCaptionText = 127053;
constexpr int64_t kExpCaptionText = 127054;
constexpr int64_t kRewardsText = 127051;
constexpr int64_t kTimeText = 127067;
constexpr int64_t kHoursText = 127064;
constexpr int64_t kMinutesText = 127065;
constexpr int64_t kSecondsText = 127066;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;

// A string amount goes through get, since dump would leave its quotes on, and a number is dumped
// as its digits. A missing or null amount reads 0.
std::string amountText(const Json& reply, const char* name) {
    const Json* value = JsonField::find(reply, name);
    if (!value || value->is_null()) return "0";
    return value->is_string() ? value->get<std::string>() : value->dump();
}
}  // namespace

void OfflineRewardTip::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        return std::make_shared<OfflineRewardTip>(args.arg("a"));
    });
}

// The remainder is dropped, not rounded: 7199 seconds give 1 hour, 3599 give 59 minutes. A
// negative time shows as 0 seconds.
std::string OfflineRewardTip::offlineTimeText(int64_t seconds) {
    if (seconds >= kHour) return texts::get(kHoursText, seconds / kHour);
    if (seconds >= kMinute) return texts::get(kMinutesText, seconds / kMinute);
    return texts::get(kSecondsText, seconds < 0 ? 0 : seconds);
}

void OfflineRewardTip::showAmounts(const platform::NodePtr& root, const Json& reply) {
    if (!root) return;
    const std::pair<const char*, const char*> parts[] = {{"Text_Gold", "Img_GoldUpTip"}, {"Text_Exp", "Img_ExpUpTip"}};
    for (const auto& [labelName, imageName] : parts) {
        auto label = platform::ui::findPart<platform::ui::Text>(root, labelName, NAME);
        if (!label) continue;
        label->setString(amountText(reply, labelName == parts[0].first ? "rewardGold" : "rewardExp"));
        // The label's text is set first because its width decides the place: a centred label at x
        // 100, 80 wide, ends at 140, so the image goes to 160.
        if (auto image = platform::ui::findPart<platform::Node>(root, imageName, NAME))
            image->setPositionX(label->getPositionX() + label->getContentSize().width * (1 - label->getAnchorPoint().x) +
                                kUpTipGap);
    }
}

OfflineRewardTip::OfflineRewardTip(const Json& reply) {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    BootyRewardTip::wireClose(*this, root, kCollectText);
    BootyRewardTip::setCaption(root, "Text_2_2", kTimeCaptionText);
    BootyRewardTip::setCaption(root, "Text_2_1", kStageCaptionText);
    BootyRewardTip::setCaption(root, "Text_2_0", kGoldCaptionText);
    BootyRewardTip::setCaption(root, "Text_2", kExpCaptionText);
    BootyRewardTip::setLabel(root, "Text_8", texts::get(kRewardsText));
    const int64_t vip = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    BootyRewardTip::setLabel(root, "Text_Time",
                             texts::get(kTimeText, offlineTimeText(JsonField::wholeOr(reply, "offlineTime", 0)), vip,
                                        HandUpManager::getOfflineRewardMaxTimer()));
    const Json barrier = BootyRewardTip::currentBarrier();
    // Json::value throws on anything but an object, so the barrier, and the reply further down,
    // are tested first.
    std::string stage = barrier.is_object() ? barrier.value("name", std::string()) : std::string();
    // The number follows the name without a separator: "Forest" with 12 reads "Forest12". A
    // barrier without the field gets a 0.
    if (barrier.is_object()) stage += std::to_string(JsonField::wholeOr(barrier, "mapdataID", 0));
    BootyRewardTip::setLabel(root, "Text_Stage", stage);
    showAmounts(root, reply);
    BootyRewardTip::fillDrops(root, reply.is_object() ? reply.value("dropData", Json()) : Json());
}
