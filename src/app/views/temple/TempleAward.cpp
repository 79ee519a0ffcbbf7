#include "app/views/temple/TempleAward.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "managers/TempleManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

void setText(const std::shared_ptr<platform::Node>& node, const std::string& value) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(value);
}

}  // namespace

TempleAward::TempleAward(const Json& reply, const TempleManager& temple) {
    setName("TempleAward");
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    _root->setPosition(platform::Vec2((screen.width - _root->getContentSize().width) / 2,
                                      (screen.height - _root->getContentSize().height) / 2));
    addChild(_root);
    setText(part("goldLabel"), std::to_string(JsonField::wholeOr(reply, "gold", 0)));
    setText(part("peopleLabel"), std::to_string(JsonField::wholeOr(reply, "believer", 0)));
    const Json* submitted = JsonField::find(reply, "submitMission");
    const auto task = submitted ? temple.getMissionDataByTypeID(*submitted) : std::nullopt;
    const auto pet = task && g_clientDB ? g_clientDB->getBaseVoById("pet", JsonField::wholeOr(*task, "cardID", 0)) : std::nullopt;
    setText(part("petName"), pet ? JsonField::textOr(*pet, "name", "") : std::string());
    const Json* drop = JsonField::find(reply, "dropData");
    const Json award = drop && drop->is_object() ? *drop : Json::object();
    setText(part("awardName"), JsonField::textOr(award, "name", ""));
    if (auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(part("awardIcon")); picture && g_uiHelper)
        if (auto icon = g_uiHelper->getIconResByID(JsonField::wholeOr(award, "code", 0))) picture->loadTexture(*icon);
    if (auto frame = std::dynamic_pointer_cast<platform::ui::ImageView>(part("awardBg")))
        frame->loadTexture("ui/public/public_50" + std::to_string(std::clamp<int64_t>(JsonField::wholeOr(award, "quality", 1), 1, 8)) + ".png");
    if (auto close = std::dynamic_pointer_cast<platform::ui::Button>(part("btn_close")))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { delayCall(0, [this] { removeFromParent(); }); }));
}

TempleAward::~TempleAward() = default;

std::shared_ptr<platform::Node> TempleAward::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}
