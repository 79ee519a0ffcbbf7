/*
 * Fills the award panel once from the server's reply, with the task and pet names looked up in the
 * local tables. The constructor only stores its inputs; init does the reading, and fields missing
 * from the reply fall back to defaults.
 */
#include "app/views/temple/TempleAward.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "managers/TempleManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

// The reply is copied, but the manager is kept as a bare pointer and must still exist when init
// runs.
TempleAward::TempleAward(const Json& reply, const TempleManager& temple) : _reply(reply), _temple(&temple) {
    setName("TempleAward");
}

void TempleAward::init() {
    const Json& reply = _reply;
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    // The panel in the middle of the screen, which the node covers.
    if (!hasLayout()) return;
    root()->setPosition(platform::Vec2((screen.width - root()->getContentSize().width) / 2,
                                       (screen.height - root()->getContentSize().height) / 2));
    setText("goldLabel", std::to_string(JsonField::wholeOr(reply, "gold", 0)));
    setText("peopleLabel", std::to_string(JsonField::wholeOr(reply, "believer", 0)));
    // The name is reached in steps: submitMission finds the task, its cardID finds the pet row,
    // and that row holds the name. If any step finds nothing, the label is left empty.
    const Json* submitted = JsonField::find(reply, "submitMission");
    const auto task = submitted ? _temple->getMissionDataByTypeID(*submitted) : std::nullopt;
    const auto pet = task && g_clientDB ? g_clientDB->getBaseVoById("pet", JsonField::wholeOr(*task, "cardID", 0)) : std::nullopt;
    setText("petName", pet ? JsonField::textOr(*pet, "name", "") : std::string());
    const Json* drop = JsonField::find(reply, "dropData");
    // A missing or malformed drop becomes an empty object, so the reads below give an empty name,
    // code 0 and quality 1.
    const Json award = drop && drop->is_object() ? *drop : Json::object();
    setText("awardName", JsonField::textOr(award, "name", ""));
    if (auto picture = part<platform::ui::ImageView>("awardIcon"); picture && g_uiHelper)
        if (auto icon = g_uiHelper->getIconResByID(JsonField::wholeOr(award, "code", 0))) picture->loadTexture(*icon);
    // The quality is held within 1 to 8 to form the file name: 3 loads public_503.png, 0 loads
    // public_501.png and 12 loads public_508.png.
    if (auto frame = part<platform::ui::ImageView>("awardBg"))
        frame->loadTexture("ui/public/public_50" + std::to_string(std::clamp<int64_t>(JsonField::wholeOr(award, "quality", 1), 1, 8)) + ".png");
    if (auto close = part<platform::ui::Button>("btn_close"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { delayCall(0, [this] { removeFromParent(); }); }));
}

TempleAward::~TempleAward() = default;

