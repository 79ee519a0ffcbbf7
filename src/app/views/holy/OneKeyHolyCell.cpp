/*
 * Fills one result row from a robbery's reply entry. The texts are set first and the parts then
 * placed by their measured widths, so each line stays centred whatever its numbers or names. The
 * entry's fragment id chooses between the two wordings, took a fragment or took none, and the card
 * line is built separately so that it can be had without a cell.
 */
#include "app/views/holy/OneKeyHolyCell.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "app/views/holy/HolySweepCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "managers/HolyManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace holy {

namespace {

// Compared with the client type in cardLine: fragments of this kind get no fragment word after
// their name.
constexpr int64_t kHolyFragmentKind = 7;

constexpr float kGap = 6;

// Lays the nodes side by side, a small gap apart, centred on `middle`.
void sideBySide(const std::vector<std::shared_ptr<platform::Node>>& nodes, float middle) {
    float width = 0;
    int count = 0;
    for (const auto& n : nodes)
        if (n) {
            width += n->getContentSize().width * n->getScaleX();
            ++count;
        }
    // There is one gap fewer than nodes, and none for an empty list. Around a middle of 257.5,
    // widths 100, 50 and 30 make 180 + 12 = 192, so x starts at 161.5 and the centres are 211.5,
    // 292.5 and 338.5. Null nodes are skipped, but hidden ones still take room.
    width += kGap * static_cast<float>(std::max(0, count - 1));
    float x = middle - width / 2;
    for (const auto& n : nodes) {
        if (!n) continue;
        const float w = n->getContentSize().width * n->getScaleX();
        n->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        n->setPositionX(x + w / 2);
        x += w + kGap;
    }
}

}  // namespace

OneKeyHolyCell::OneKeyHolyCell() : OneKeyHolyCell(kHeight) {}

// Lets a derived row pass its own height, which init then uses.
OneKeyHolyCell::OneKeyHolyCell(float height) : _height(height) { setName("OneKeyHolyCell"); }

void OneKeyHolyCell::init() { setContentSize(platform::Size(kWidth, _height)); }

std::string OneKeyHolyCell::cardLine(const Json& entry) {
    const Json* card = HolySweepCell::firstCard(entry);
    if (!card) return "";
    const int64_t object = JsonField::wholeOr(*card, "objectID", 0);
    std::string line = texts::get(kTextCard);
    // An object unknown to the client tables leaves its name out; the caption and the count still
    // appear.
    auto data = g_clientDB ? g_clientDB->getDataByID(object) : nullptr;
    if (data) line += JsonField::textOr(data->getBase(), "name", "");
    if (data && data->isFragment() && UIHelper::getClientTypeByTypeID(object) != kHolyFragmentKind) line += texts::get(kTextFragment);
    return line + "x" + JsonField::shownTextAt(*card, "objectCount");
}

void OneKeyHolyCell::setData(const Json& entry, int number) {
    auto text = [this](const char* name) { return part<platform::ui::Text>(name); };
    setText("Label_12", texts::get(kTextNothing));
    setText("Label_13", texts::get(kTextTook));
    setText("Label_11", texts::get(kTextRewards));
    setText("lbl_cnt", texts::get(kTextNumber, number));
    setText("lbl_gold", JsonField::shownTextAt(entry, "gold"));
    setText("lbl_exp", JsonField::shownTextAt(entry, "exp"));
    // Has to come before the line is placed, because sideBySide multiplies by the scale: an image
    // 100 wide then takes 30.
    if (auto image = part("img_exp")) image->setScale(kExpScale);
    const float middle = kWidth / 2;
    sideBySide({part("Label_11"), part("img_gold"), part("lbl_gold"), part("img_exp"), part("lbl_exp")}, middle);

    // A missing id reads as 0 and counts as no fragment. Visibility is set for both outcomes, so
    // filling a cell again leaves nothing showing from the entry before.
    const int64_t fragment = JsonField::wholeOr(entry, "fragmentID", 0);
    const bool won = fragment > 0;
    show("Label_12", !won);
    for (const char* name : {"Label_13", "name"})
        show(name, won);
    if (won) {
        // An unknown fragment still gives a valid row, with an empty name and the colour of
        // quality 6.
        const auto row = g_holyManager ? g_holyManager->getHolyFragmentItem(fragment) : std::nullopt;
        const std::string fragmentName = row ? JsonField::textOr(*row, "name", "") : "";
        if (auto t = text("name")) {
            t->setString(fragmentName);
            const UIHelper::Quality quality =
                row && row->contains("quality") ? UIHelper::Quality::fromJson((*row)["quality"]) : UIHelper::Quality(6);
            const platform::Color3B c = UIHelper::getLabelColorByQuality(quality);
            t->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
        }
        sideBySide({part("Label_13"), part("name")}, middle);
        if (auto t = text("Text_20")) {
            // A missing or empty role name selects the wording that names the fragment alone.
            const auto robbed = JsonField::textAt(entry, "roleName");
            t->setString(robbed && !robbed->empty() ? texts::get(kTextRobbedFrom, *robbed, fragmentName)
                                                    : texts::get(kTextRobbed, fragmentName));
        }
    } else if (auto t = text("Text_20")) {
        t->setString(texts::get(kTextHeld));
    }
    if (auto t = text("Text_21")) {
        const std::string line = cardLine(entry);
        t->setString(line);
        t->setVisible(!line.empty());
    }
}

}  // namespace holy
