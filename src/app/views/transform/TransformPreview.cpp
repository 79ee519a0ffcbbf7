/*
 * Compares a pet with its transformed form using a record fetched from the server. The constructor
 * wires the controls and sends the request; onShowData() builds the second pet and opens tab 1.
 * From then on each tab choice goes through selectTab() to fillPanel(), which runs the same
 * fillSide() code for the source on the left and the preview on the right. A null _after marks
 * that no preview is available yet.
 */
#include "app/views/transform/TransformPreview.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/views/transform/TransformIcon.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "data/PetAttr.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const platform::Color3B kWorn(255, 255, 255);
const platform::Color3B kNotWorn(110, 110, 110);
constexpr int kStars = 5, kNeeds = 4, kRows = 5;
// The culture kinds of attack, HP, defence and special defence, and their record entries.
constexpr int kCultureKinds[4] = {2, 1, 3, 4};
// Shares its index with kCultureKinds and kTextAttrs, so the order of all three must change
// together. Index 0, for instance, pairs "atk" with kind 2.
constexpr const char* kCultureNames[4] = {"atk", "hp", "def", "spe"};
constexpr const char* kPotentialFields[4] = {"effect51Value", "effect52Value", "effect53Value", "effect54Value"};

// Drops the fraction instead of rounding: 12.9 becomes "12".
std::string whole(double value) { return std::to_string(static_cast<int64_t>(value)); }

// Gives "trained/maximum" for one culture kind. The first element of the record's array is the
// trained amount, so [120] with a maximum of 500 reads "120/500". A missing, empty or unreadable
// entry counts as 0.
std::string cultureOf(const Pet& pet, size_t i) {
    const Json* entry = JsonField::find(pet.getCulture(), kCultureNames[i]);
    const int64_t trained = entry && entry->is_array() && !entry->empty() ? JsonField::whole((*entry)[0]).value_or(0) : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%lld/%lld", static_cast<long long>(trained),
                  static_cast<long long>(pet.getMaxTrainValue(kCultureKinds[i])));
    return text;
}

}  // namespace

// Keeps its own copy of the target row, because the answer arrives after the constructor has
// returned and onShowData() still needs the row.
TransformPreview::TransformPreview(std::shared_ptr<Pet> source, const Json& target)
    : _source(std::move(source)), _target(std::make_shared<const Json>(target)) {
    auto root = loadContent(kLayout);
    if (!root) return;
    auto setText = [this](const char* name, const std::string& value) {
        if (auto label = part<platform::ui::Text>(name)) label->setString(value);
    };
    setText("lblTitle", texts::get(kTextTitle));
    setText("lbl1", texts::get(kTextNow));
    setText("lbl2", texts::get(kTextAfter));
    for (int tab = 1; tab <= kTabs; ++tab) {
        auto button = part<platform::ui::Button>("tab" + std::to_string(tab));
        if (!button) continue;
        button->setTitleText(texts::get(kTextTabs[tab - 1]));
        button->addClickEventListener(whileAlive([this, tab](platform::ui::Widget*) {
            // Taps before the answer are ignored, so no panel is shown without data for its right
            // side.
            if (_after) selectTab(tab);
        }));
    }
    for (const char* name : {"btnClose", "btnX"})
        if (auto button = part<platform::ui::Button>(name)) {
            if (std::string(name) == "btnClose") button->setTitleText(texts::get(kTextClose));
            button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
        }
    // The close buttons are wired above this point, so they work even when no request can be sent.
    if (!_source || !g_svrManager) return;
    const Json params = {{"PetID", _source->getID()}, {"OpponetID", JsonField::wholeOr(*_target, "ID", 0)}};
    g_svrManager->s_httpRequest(
        "PetSwitchShowData", whileAlive([this](const Json& result, const std::string&) { onShowData(result); }),
        params);
}

// Takes the server's answer. Without a "petData" object the dialog stays as it was. The order
// matters: the preview pet must exist and carry its record before selectTab() fills both sides
// from it.
void TransformPreview::onShowData(const Json& data) {
    const Json* record = JsonField::find(data, "petData");
    const int64_t kind = JsonField::wholeOr(*_target, "ID", 0);
    if (!record || !record->is_object() || !g_petManager || !_source) return;
    // The pet is created from the target's kind first, and the server's record is then laid over
    // it.
    _after = g_petManager->createPetByTypeID(kind);
    if (!_after) return;
    _after->setID(-1);
    _after->setData(*record);
    if (_source->getBase()) TransformIcon::fill(part("icon1"), *_source->getBase());
    TransformIcon::fill(part("icon2"), *_target);
    selectTab(1);
}

// Ignores numbers outside 1 to kTabs. The panel is refilled on each choice, so its values are read
// from both pets again each time.
void TransformPreview::selectTab(int tab) {
    if (tab < 1 || tab > kTabs) return;
    _tab = tab;
    for (int i = 1; i <= kTabs; ++i) {
        if (auto button = part<platform::ui::Button>("tab" + std::to_string(i)))
            button->loadTextureNormal(i == tab ? kTabOn : kTabOff);
        if (auto panel = part("Panel_" + std::to_string(i))) panel->setVisible(i == tab);
    }
    fillPanel(tab);
}

// Both pets are needed; with either missing the panel's texts are left untouched.
void TransformPreview::fillPanel(int tab) {
    if (!_source || !_after) return;
    fillSide(tab, *_source, 'L');
    fillSide(tab, *_after, 'R');
}

// Fills one half of a panel. Part names are built from the side letter and a number, so side 'L'
// and row 2 give "lblL2". The same names serve several tabs, which is why the search starts at
// this tab's panel and not at the dialog's root.
void TransformPreview::fillSide(int tab, const Pet& pet, char side) {
    auto panel = part("Panel_" + std::to_string(tab));
    if (!panel) return;
    auto find = [&](const std::string& name) { return platform::ui::findPart<platform::Node>(panel, name, kind()); };
    auto line = [&](int row, const std::string& value) {
        auto label = platform::ui::findPart<platform::ui::Text>(panel, std::string("lbl") + side + std::to_string(row), kind());
        if (label) label->setString(value);
    };
    // Without the calculator the attributes come from a default PetAttr.
    const PetAttr attr = g_petCalculateManager ? g_petCalculateManager->getAttr(pet) : PetAttr{};
    // Ordered like kTextAttrs, since the rows pair captions and values by index.
    const double values[4] = {attr._atk, attr._hp, attr._def1, attr._def2};
    auto caption = [](int text) { return texts::caption(text); };
    switch (tab) {
    case 1:
    case 2:
        // Tabs 1 and 2 differ only in this first row; rows 2 to 5 show the same four attributes.
        line(1, tab == 1 ? caption(kTextLevel) + std::to_string(pet.getLevel())
                         : caption(kTextGrade) + "+" + std::to_string(pet.getGrade()));
        for (int i = 0; i < 4; ++i) line(i + 2, caption(kTextAttrs[i]) + whole(values[i]));
        break;
    case 3:
        // There is no heading row here, so the attributes start at row 1, not 2 as in the other
        // tabs.
        for (size_t i = 0; i < 4; ++i) line(static_cast<int>(i) + 1, caption(kTextAttrs[i]) + cultureOf(pet, i));
        break;
    case 4: {
        const int64_t level = pet.getPotentialLevel();
        line(1, caption(kTextPotential) + std::to_string(level));
        const Json* row = g_petManager ? g_petManager->getPotentialDataByLevel(level) : nullptr;
        for (int i = 0; i < 4; ++i) {
            const double bonus = row ? JsonField::numberOr(*row, kPotentialFields[i], 0) : 0;
            // Bonuses are stored in hundredths of a percent and cut to whole percents: 1250 gives
            // 12.5 and shows "12%". A missing row or field shows "0%".
            line(i + 2, caption(kTextAttrs[i]) + whole(bonus / 100) + "%");
        }
        const Json* base = pet.getBase();
        for (int k = 1; k <= 2; ++k) {
            // A skill id of 0 means the kind has no such skill, and both its image and its label
            // are hidden.
            const int64_t skill = base ? JsonField::wholeOr(*base, k == 1 ? "skill1" : "skill2", 0) : 0;
            std::optional<Json> skillRow;
            if (skill != 0 && g_clientDB) skillRow = g_clientDB->getBaseVoById("skillnew", Json(skill));
            const std::string suffix = std::string(1, side) + std::to_string(k);
            auto name = platform::ui::findPart<platform::ui::Text>(panel, "lblSkill" + suffix, kind());
            if (auto image = find("imgSkill" + suffix)) image->setVisible(skill != 0);
            if (!name) continue;
            name->setVisible(skill != 0);
            // The potential level is also the level shown for the skill. If the skill's row isn't
            // found, the name part stays empty but the level is still written.
            if (skill != 0)
                name->setString((skillRow ? JsonField::textOr(*skillRow, "name", "") : std::string()) + " " +
                                texts::get(kTextSkillLevel, level));
        }
        break;
    }
    case 5: {
        const int64_t level = pet.getAwakeLevel();
        // Ten awake levels make one star: level 23 lights two stars and passes 3 as the remainder
        // to the caption.
        const int64_t stars = level / 10;
        if (auto label = platform::ui::findPart<platform::ui::Text>(panel, std::string("lblAwake") + side, kind()))
            label->setString(texts::get(kTextAwake, stars, level % 10));
        for (int i = 1; i <= kStars; ++i)
            if (auto star = find(std::string("star") + side + std::to_string(i))) star->setVisible(i <= stars);
        std::optional<Json> next;
        if (g_clientDB) {
            char key[32];
            // The key is the config id followed by the next level padded to three digits: id 1203
            // at level 12 gives "1203013". If no row is found for it, all four item slots are
            // hidden.
            std::snprintf(key, sizeof key, "%lld%03lld", static_cast<long long>(pet.getConfigID()),
                          static_cast<long long>(level + 1));
            if (auto id = JsonField::wholeFromText(key)) next = g_clientDB->getBaseVoById("petwake", Json(*id));
        }
        const Json* needs = next ? JsonField::find(*next, "needObj") : nullptr;
        const Json* wear = JsonField::find(pet.getAwake(), "wear");
        for (int i = 1; i <= kNeeds; ++i) {
            auto icon = platform::ui::findPart<platform::ui::ImageView>(panel, std::string("item") + side + std::to_string(i), kind());
            if (!icon) continue;
            // Slot i reads entry i - 1; slots past the end of the list, and unreadable entries,
            // become 0 and are hidden.
            const int64_t need = needs && needs->is_array() && needs->size() >= static_cast<size_t>(i)
                                     ? JsonField::whole((*needs)[static_cast<size_t>(i - 1)]).value_or(0)
                                     : 0;
            icon->setVisible(need > 0);
            if (need <= 0) continue;
            // Awake items without art of their own keep the layout's item plate.
            icon->loadTexture(kItemPlate);
            if (auto res = g_uiHelper ? g_uiHelper->getIconResByID(need) : std::nullopt) icon->loadTexture(*res);
            bool worn = false;
            // An unreadable worn entry counts as 0 and can't match, because `need` is above 0
            // here.
            if (wear && wear->is_array())
                for (const Json& item : *wear) worn = worn || JsonField::whole(item).value_or(0) == need;
            icon->setColor(worn ? kWorn : kNotWorn);
        }
        break;
    }
    default: break;
    }
}
