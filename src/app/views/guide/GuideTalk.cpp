#include "app/views/guide/GuideTalk.h"

#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "launcher/LauncherConfig.h"
#include "managers/GuideManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {
// The tutorial's dialogue steps ask for the box through the manager, which cannot see views.
const bool registered = [] {
    GuideManager::setTalkMaker([]() -> platform::NodePtr { return GuideTalk::create(); },
                               [](platform::Node& box, const GuideManager::TalkLine& line) {
                                   if (auto* talk = dynamic_cast<GuideTalk*>(&box))
                                       talk->showDialog(line.speaker, line.text, line.side);
                               });
    return true;
}();

constexpr int64_t kDefaultPet = 10002;
constexpr int64_t kNarratorNamePet = 10009;
constexpr float kSideX = 110;
constexpr platform::Color4B kOutline{0, 0, 0, 255};

std::optional<platform::Json> petRow(int64_t typeID) {
    if (!g_clientDB) return std::nullopt;
    return g_clientDB->getBaseDataByID(typeID).first;
}

std::string petField(int64_t typeID, const char* key) {
    auto row = petRow(typeID);
    return row ? platform::JsonField::textOr(*row, key, "") : std::string();
}

// A pet's name column holds a text id.
std::string petName(int64_t typeID) {
    const std::string id = petField(typeID, "name");
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) return id;
    return g_clientDB->getTextByID(std::stoll(id));
}
}  // namespace

std::shared_ptr<GuideTalk> GuideTalk::create() {
    auto talk = std::make_shared<GuideTalk>();
    talk->_root = platform::ui::LayoutReader::load(LAYOUT);
    if (!talk->_root) {
        platform::Log::warning("GuideTalk: cannot load {}", LAYOUT);
        return talk;
    }
    talk->setContentSize(talk->_root->getContentSize());
    talk->addChild(talk->_root);
    using platform::ui::LayoutReader;
    if (auto bg = LayoutReader::find(talk->_root, "imgBg")) bg->setLocalZOrder(-100);
    if (auto plate = LayoutReader::find(talk->_root, "imgName")) plate->setLocalZOrder(10);
    if (auto text = LayoutReader::find(talk->_root, "lblText")) text->setVisible(false);
    if (auto arrow = LayoutReader::find(talk->_root, "imgArrow")) lazy::moveEver(arrow, 0.5f, 5);
    talk->_panel = LayoutReader::find(talk->_root, "Panel");
    if (!talk->_panel) talk->_panel = talk->_root;
    return talk;
}

void GuideTalk::placeSpeaker(std::optional<int64_t> speaker, bool right) {
    const float width = platform::Director::getInstance().getVisibleSize().width;
    const float x = right ? width - static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X) - kSideX : kSideX;
    const int64_t who = speaker.value_or(kDefaultPet);
    _indent = 260;
    if (who == kNarrator) {
        _indent = 0;
        return;
    }
    if (who == kGuideFigure) {
        if (!_figure) {
            _figure = getAnim("scene", "eft_ui_yindao");
            if (!_figure) _figure = platform::Node::create();  // the figure's place still holds
            _panel->addChild(_figure);
        }
        _figure->setVisible(true);
        _figure->setPosition({x, 0});
        _figure->setScaleX(right ? -1.f : 1.f);
        return;
    }
    const std::string code = petField(who, "code1");
    auto image = platform::Sprite::create("pet/comCard/" + code + "_c.png");
    if (_portrait) _portrait->removeFromParent();
    auto slot = platform::ui::LayoutReader::find(_root, "imgPet");
    _portrait = image;
    _portrait->setName("imgPet");
    (slot && slot->getParent() ? slot->getParent() : _panel.get())->addChild(_portrait);
    if (slot) slot->setVisible(false);
    _portrait->setPosition({x, 0});
    _portrait->setScale(0.7f);
    _portrait->setScaleX(right ? -0.7f : 0.7f);
}

void GuideTalk::showDialog(std::optional<int64_t> speaker, const std::string& text, int side) {
    if (!_root) return;
    const bool right = side > 1;
    if (_portrait) _portrait->setVisible(false);
    if (_figure) _figure->setVisible(false);
    placeSpeaker(speaker, right);

    using platform::ui::LayoutReader;
    if (auto arrow = LayoutReader::find(_root, "imgArrow")) arrow->setPositionX(right ? 50.f : 590.f);
    const int64_t who = speaker.value_or(kDefaultPet);
    if (auto plate = LayoutReader::find(_root, "imgName")) {
        plate->setScaleX(right ? -1.f : 1.f);
        plate->setPositionX(right ? 525.f : 115.f);
        plate->setVisible(who != kGuideFigure);
    }
    if (auto name = LayoutReader::findAs<platform::ui::Text>(_root, "lblName")) {
        if (who != kGuideFigure)
            name->setString(petName(who == kNarrator ? kNarratorNamePet : who));
        // The plate is mirrored for the right side; its name reads the right way round.
        name->setScaleX(right ? -1.f : 1.f);
    }

    const float width = platform::Director::getInstance().getVisibleSize().width;
    const float offset = static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X);
    if (_text) _text->removeFromParent();
    _text = platform::Label::createWithSystemFont(text, "", 20);
    _text->setTextColor({255, 255, 255, 255});
    _text->setAlignment(platform::TextHAlignment::Left, platform::TextVAlignment::Top);
    _text->enableOutline(kOutline, 2);
    _text->setWidth(width - _indent - 30 - 2 * offset);
    if (right) {
        _text->setAnchorPoint({1, 1});
        _text->setPosition({width - _indent - offset, 140});
    } else {
        _text->setAnchorPoint({0, 1});
        _text->setPosition({_indent, 140});
    }
    _panel->addChild(_text, 1);
}
