/*
 * Shows one outfit set, or a placeholder when there is none. init fits the layout to the cell,
 * prepares both name plates and wires the taps; setData then fills the cell, starting from cleared
 * ids. It resolves the set's member ids through the mecha manager, keeps the two it shows in
 * _outfits and records in _complete whether both are owned. onPicture later reads _outfits to
 * decide which outfit a tap opens.
 */
#include "app/views/fashions/AlbumCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/components/EffectText.h"
#include "app/views/fashions/MachaCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/VerticalLabel.h"
#include "managers/MechaManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {


constexpr float kPlateWidth = 34, kPlateHeight = 190;

}  // namespace

AlbumCell::AlbumCell() { setName("AlbumCell"); }
AlbumCell::~AlbumCell() = default;

void AlbumCell::init() {
    setContentSize(platform::Size(kWidth, kHeight));
    if (!hasLayout()) return;
    const platform::Size size = root()->getContentSize();
    // The layout is scaled by its height alone and centred across the cell: one of 600 by 882 gets
    // scale 0.5, becomes 300 wide and starts at x 50. The max keeps a zero height from being
    // divided by.
    const float scale = kHeight / std::max(1.0f, size.height);
    root()->setScale(scale);
    root()->setAnchorPoint(platform::Vec2(0, 0));
    root()->setPosition(platform::Vec2((kWidth - size.width * scale) / 2, 0));
    for (int slot = 1; slot <= 2; ++slot) {
        auto image = picture(slot);
        if (!image) continue;
        // The name runs down a plate beside the picture.
        if (auto plate = platform::ui::findPart<platform::ui::ImageView>(image, "Image_4", kind())) {
            plate->setScale9Enabled(true);
            plate->setContentSize(platform::Size(kPlateWidth, kPlateHeight));
            // The plates sit on opposite outer sides of their pictures: with a plate width of 34,
            // slot 1's is placed at x -17 and slot 2's at the picture's width plus 17.
            plate->setPosition(platform::Vec2(slot == 1 ? -kPlateWidth / 2 : image->getContentSize().width + kPlateWidth / 2,
                                              image->getContentSize().height / 2));
            // setData writes the name as a vertical label instead, so the layout's own line is
            // hidden.
            if (auto line = platform::ui::findPart<platform::Node>(plate, "Text_1_0", kind())) line->setVisible(false);
        }
        MachaCell::pressFeedback(image, whileAlive([this, slot] { onPicture(slot); }));
    }
}

std::shared_ptr<platform::ui::ImageView> AlbumCell::picture(int slot) const {
    return part<platform::ui::ImageView>(slot == 1 ? "Image_2" : "Image_3");
}

void AlbumCell::setData(const std::optional<Json>& set) {
    // The ids are cleared before either path below, so a slot that is not filled holds 0 and
    // onPicture ignores it.
    _outfits.assign(2, 0);
    _complete = false;
    setText("Text_1", texts::get(kTextHead));
    if (!set) {
        setText("Text_3", "???");
        for (int slot = 1; slot <= 2; ++slot)
            if (auto image = picture(slot)) {
                image->loadTexture(kUnknownPicture);
                image->setProgram(platform::Program::Normal);
                image->setTouchEnabled(false);
                if (auto plate = platform::ui::findPart<platform::Node>(image, "Image_4", kind())) plate->setVisible(false);
            }
        show("Image_9", false);
        for (int i = 1; i <= kAttrs; ++i) setText("Text_Attr_" + std::to_string(i), "");
        return;
    }
    setText("Text_3", JsonField::shownTextAt(*set, "name"));
    // The first two members the outfit table holds.
    std::vector<Json> members;
    // A missing list, or one that is not an array, leaves members empty: both pictures are then
    // hidden and the set is not complete.
    if (const Json* need = JsonField::find(*set, "needMecha"); need && need->is_array())
        for (const Json& id : *need) {
            if (members.size() == 2) break;
            auto number = JsonField::whole(id);
            auto row = number && g_mechaManager ? g_mechaManager->entryOf(*number) : std::nullopt;
            if (!row) {
                platform::Log::warning("mecha: set {} names outfit {} that the outfit table lacks",
                                       JsonField::wholeOr(*set, "ID", 0), id.dump());
                continue;
            }
            members.push_back(*row);
        }
    // A set with only one resolved member cannot count as complete, even if that outfit is owned.
    bool bothOwned = members.size() == 2;
    for (int slot = 1; slot <= 2; ++slot) {
        auto image = picture(slot);
        if (!image) continue;
        const bool shown = static_cast<size_t>(slot) <= members.size();
        image->setVisible(shown);
        if (!shown) continue;
        const Json& entry = members[slot - 1];
        const int64_t id = JsonField::wholeOr(entry, "ID", 0);
        const bool owned = g_mechaManager && g_mechaManager->hasGetMecha(id);
        bothOwned = bothOwned && owned;
        _outfits[slot - 1] = id;
        image->loadTexture(kPictureFolder + JsonField::textOr(entry, "iconMechaList", "mechaList") + ".png");
        image->setProgram(owned ? platform::Program::Normal : platform::Program::Grey);
        image->setTouchEnabled(true);
        if (auto plate = platform::ui::findPart<platform::Node>(image, "Image_4", kind())) {
            plate->setVisible(true);
            // The holder is made once and found again by its name; emptying it keeps a second
            // setData from writing a new name over the old one.
            auto holder = plate->getChildByName("names");
            if (!holder) {
                holder = platform::Node::create();
                holder->setName("names");
                holder->setContentSize(platform::Size(kPlateWidth, kPlateHeight - 10));
                holder->setPosition(platform::Vec2(0, 5));
                plate->addChild(holder);
            }
            holder->removeAllChildren();
            VerticalLabel::CreateVerticalLabel(holder, JsonField::shownTextAt(entry, "name"), kNameSize,
                                               UIHelper::getLabelColorByQuality(JsonField::wholeOr(entry, "quality", 1)),
                                               platform::Color4B(0, 0, 0, 255), 1);
        }
    }
    _complete = bothOwned;
    show("Image_9", _complete);
    const auto bonus = g_mechaManager ? g_mechaManager->getMechaAttValueByID(JsonField::wholeOr(*set, "ID", 0), true)
                                      : std::vector<MechaManager::AttrEntry>{};
    const platform::Color4B colour = _complete ? platform::Color4B(80, 230, 80, 255) : platform::Color4B(255, 150, 40, 255);
    int shown = 0;
    for (const auto& e : bonus) {
        const std::string name = EffectText::name(e.effectType);
        if (name.empty()) continue;
        if (++shown > kAttrs) break;
        if (auto label = part<platform::ui::Text>("Text_Attr_" + std::to_string(shown))) {
            label->setString(name + "+" + EffectText::value(e.effectType, e.effectValue));
            label->setTextColor(colour);
        }
    }
    for (int i = shown + 1; i <= kAttrs; ++i) setText("Text_Attr_" + std::to_string(i), "");
}

void AlbumCell::onPicture(int slot) {
    // The size test covers a tap before the first setData, when _outfits is still empty; an id of
    // 0 marks a slot without an outfit.
    if (slot < 1 || slot > 2 || _outfits.size() < 2 || _outfits[slot - 1] == 0 || !g_mechaManager || !g_tipManager) return;
    if (auto entry = g_mechaManager->getMachaByID(_outfits[slot - 1])) g_tipManager->showMechaInfoTip(*entry);
}
