#include "app/views/temple/TempleTaskInfo.h"

#include <nlohmann/json.hpp>

#include "app/views/temple/TempleView.h"
#include "config/ClientDB.h"
#include "data/Pet.h"
#include "config/Texts.h"
#include "managers/PetManager.h"
#include "managers/TempleManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

void setText(const std::shared_ptr<platform::Node>& node, const std::string& value) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(value);
}

}  // namespace

TempleTaskInfo::TempleTaskInfo(TempleView& view) : _view(&view) {
    setName("TempleTaskInfo");
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    _root->setPosition(platform::Vec2((screen.width - _root->getContentSize().width) / 2,
                                      (screen.height - _root->getContentSize().height) / 2));
    addChild(_root);
    const auto& temple = view.temple();
    const auto task = temple ? temple->getMissionDataByTypeID(Json(temple->getMissionID())) : std::nullopt;
    const Json row = task ? *task : Json::object();
    _taskType = static_cast<int>(JsonField::wholeOr(row, "taskType", 0));
    const int64_t kind = JsonField::wholeOr(row, "cardID", 0);
    bool owned = false;
    if (g_petManager)
        for (const auto& pet : g_petManager->getPetList())
            if (pet && pet->getConfigID() == kind) owned = true;
    for (const char* area : {"txtOne", "txtTwo"})
        if (auto text = std::dynamic_pointer_cast<platform::ui::Text>(part(area))) text->setTextAreaSize({320, 300});
    setText(part("txtOne"), JsonField::textOr(row, "taskQuestion", ""));
    setText(part("txtTwo"), JsonField::textOr(row, owned ? "answer1" : "answer2", ""));
    const auto level = temple ? temple->getConfigDataByTempleLv(temple->getTempleLevel()) : std::nullopt;
    setText(part("goldLabel"), std::to_string(level ? JsonField::wholeOr(*level, "rewardGold", 0) : 0));
    setText(part("peopleLabel"), std::to_string(level ? JsonField::wholeOr(*level, "rewardExp", 0) : 0));
    const auto pet = g_clientDB ? g_clientDB->getBaseVoById("pet", kind) : std::nullopt;
    auto name = std::dynamic_pointer_cast<platform::ui::Text>(part("petName"));
    setText(name, pet ? JsonField::textOr(*pet, "name", "") : std::string());
    if (auto explain = part("petNameExplain"); explain && name) {
        // The name and its explanation stand side by side, centred in their strip.
        const float total = name->getContentSize().width + kExplainGap + explain->getContentSize().width;
        const float middle = part("Image_18_0") ? part("Image_18_0")->getPositionX() : name->getPositionX();
        name->setAnchorPoint({0, 0.5f});
        explain->setAnchorPoint({0, 0.5f});
        name->setPositionX(middle - total / 2);
        explain->setPositionX(middle - total / 2 + name->getContentSize().width + kExplainGap);
    }
    if (auto help = std::dynamic_pointer_cast<platform::ui::Button>(part("btn_help"))) {
        help->setTitleText(texts::get(kTextHelp));
        help->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onHelp(); }));
    }
    if (auto close = std::dynamic_pointer_cast<platform::ui::Button>(part("btn_close")))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { delayCall(0, [this] { removeFromParent(); }); }));
}

TempleTaskInfo::~TempleTaskInfo() = default;

std::shared_ptr<platform::Node> TempleTaskInfo::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void TempleTaskInfo::onHelp() {
    // The panel goes on the next frame, not under its own button's tap.
    delayCall(0, [this] { removeFromParent(); });
    if (_view) _view->startAction(_taskType);
}
