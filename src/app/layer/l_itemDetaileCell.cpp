/*
 * Fills one titled section from a record, choosing the content by a style name. setItemDetaile
 * stores the record, style and parameters, then hands over to one builder for that style. The
 * builders read the stored members, write labels under the cell's root node and finish with
 * resetLayer, which adds the extra height to the root and its frame and lifts the title bar.
 * Content coordinates count from the bottom of the cell, so a builder must know its total height
 * before it can place the topmost line. Lines pile up in _lines and heights add to the current
 * size, so a cell suits one fill.
 */
#include "app/layer/l_itemDetaileCell.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "data/BattlePet.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "engine/TextFormat.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {


// Style name to title text id, built on first use. The keys have to match the callers' strings
// letter for letter, "petTalnet" included. A style that is absent here leaves the title of the
// layout as it was.
const std::map<std::string, int>& titles() {
    static const std::map<std::string, int> table = {
        {"petSkill", 101272},     {"petFate", 101323},        {"petTalnet", 101324},    {"petAwakeTalent", 101329},
        {"petPotential", 101313}, {"petAwake", 101314},       {"baseAttr", 101325},     {"upgradeAdd", 101326},
        {"desc", 101328},         {"battlePetBase", 101325},  {"battlePetSkill", 101272}, {"battlePetRefine", 101148},
        {"equipSuit", 101327}};
    return table;
}

// A null row and a missing key both give nothing, so callers pick their own fallback with value_or
// or leave the stored setting alone.
std::optional<double> numberAt(const Json* row, const char* key) {
    const Json* value = row ? JsonField::find(*row, key) : nullptr;
    return value ? JsonField::number(*value) : std::nullopt;
}

// Gives an empty name when the client database is absent or has no string for the type, so the
// line is still written, only without the name.
std::string attrName(int64_t type) { return g_clientDB ? g_clientDB->getEffectTypeStr(type).value_or("") : ""; }

std::string skillLine(const Json& row, const std::string& description) {
    return "[" + JsonField::textOr(row, "name", "") + "] " + description;
}

}  // namespace

// The title sits at order 100 and the description at 1, while lines are added later at 10 or
// below. The title therefore stays on top where a tall block of lines reaches it.
void l_itemDetaileCell::init() {
    if (auto title = getUI("lblTitle")) {
        if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(title)) label->enableOutline({0, 0, 0, 255}, 2);
        title->setLocalZOrder(100);
    }
    if (auto desc = getUI("lblDesc")) desc->setLocalZOrder(1);
}

// The caller's width wins, then the current width of the root, then 0 without a root. resetLayer
// writes this same width back to the root, so later calls get the same answer.
float l_itemDetaileCell::frameWidth() const {
    if (_params.frameWidth) return *_params.frameWidth;
    auto root = node();
    return root ? root->getContentSize().width : 0;
}

// Anything but an object is ignored, which is how the overload without parameters keeps the
// defaults. Numbers that are not given keep their earlier values, but bg is overwritten by each
// object and becomes empty when the key is absent.
void l_itemDetaileCell::setParam(const Json& params) {
    if (!params.is_object()) return;
    auto number = [&](const char* key) { return numberAt(&params, key); };
    if (auto v = number("lineWidth")) _params.lineWidth = static_cast<float>(*v);
    if (auto v = number("fontSize")) _params.fontSize = static_cast<float>(*v);
    if (auto v = number("lineHeight")) _params.lineHeight = static_cast<float>(*v);
    if (auto v = number("lineInterval")) _params.lineInterval = static_cast<float>(*v);
    if (auto v = number("lineX")) _params.lineX = static_cast<float>(*v);
    if (auto v = number("frameWidth")) _params.frameWidth = static_cast<float>(*v);
    _params.bg = JsonField::textOr(params, "bg", "");
    if (const Json* idex = JsonField::find(params, "idex")) _params.idex = JsonField::whole(*idex);
}

// Percent types are stored in hundredths of a percent: 1250 becomes "12.5%". A type without a row
// in "effecttype", or a missing database, falls through to the plain number.
std::string l_itemDetaileCell::attrValue(int64_t type, double value) {
    std::optional<Json> row = g_clientDB ? g_clientDB->getBaseVoById("effecttype", type) : std::nullopt;
    if (row && JsonField::wholeOr(*row, "descPercent", 0) == 1) return fmt::format("{:.1f}%", value / 100);
    return TextFormat::numberText(value);
}

// An id that the pet manager does not know adds an empty name instead of being left out, so the
// joined list has as many places as there are ids. Without an array or a manager the result is
// empty.
std::string l_itemDetaileCell::getMsg(const Json& typeIDs) {
    std::vector<std::string> names;
    if (!typeIDs.is_array() || !g_petManager) return "";
    for (const Json& id : typeIDs) {
        auto row = g_petManager->getPetItem(JsonField::whole(id).value_or(0));
        names.push_back(row ? JsonField::textOr(*row, "name", "") : std::string());
    }
    return texts::joinList(names);
}

std::optional<bool> l_itemDetaileCell::setItemDetaile(const std::shared_ptr<BaseData>& record, const std::string& style,
                                                      bool full) {
    return setItemDetaile(record, style, full, Json());
}

std::optional<bool> l_itemDetaileCell::setItemDetaile(const std::shared_ptr<BaseData>& record, const std::string& style,
                                                      bool full, const Json& params) {
    // The record and style are stored before anything else because the builders take them from the
    // members, not from arguments.
    _data = record;
    _style = style;
    if (auto it = titles().find(style); it != titles().end())
        if (auto title = part<platform::ui::Text>("lblTitle")) title->setString(texts::get(it->second));
    // The parameters have to be in place before a builder runs, since wrapping width, font size
    // and line height all come from them.
    setParam(params);
    const Json* base = record ? record->getBase() : nullptr;
    // The list and skill builders dereference the base row without testing it, so they rely on
    // this return. By now the title and parameters have been applied, but no content is written
    // and the cell keeps its height.
    if (!base) return std::nullopt;
    if (style == "petSkill") {
        setSkillDetaile(full);
        return true;
    }
    // Only these list styles report whether something was written. A caller can use false to drop
    // a section that has a title but no lines.
    if (style == "petFate" || style == "petTalnet" || style == "petAwakeTalent") return setMulDetaile(full);
    if (style == "battlePetBase") {
        setBattlePetBaseDetaile();
        return std::nullopt;
    }
    if (style == "battlePetSkill") {
        setBattlePetSkillDetaile();
        return std::nullopt;
    }
    if (style == "battlePetRefine") {
        setBattlePetRefineDetaile();
        return std::nullopt;
    }
    // Both styles share one line layout and differ in the source: "upgradeAdd" reads the
    // effectGrow fields, "baseAttr" the effectValue field. For a plain type worth 30 the first
    // part reads as the attribute name followed by ": +30".
    if (style == "baseAttr" || style == "upgradeAdd") {
        const bool grow = style == "upgradeAdd";
        const int64_t type1 = JsonField::wholeOr(base, "effectType1", 0);
        std::string line = attrName(type1) + ": +" +
                           attrValue(type1, numberAt(base, grow ? "effectGrow1" : "effectValue1").value_or(0));
        const int64_t type2 = JsonField::wholeOr(base, "effectType2", 0);
        // Type 0 means there is no second attribute. Growth comes from the base row, but the
        // second base value is asked of a Holy record only. For another kind of record it stays
        // empty and the line ends after the first attribute.
        if (type2 != 0) {
            std::optional<double> second;
            if (grow) {
                second = numberAt(base, "effectGrow2");
            } else if (auto holy = std::dynamic_pointer_cast<Holy>(record)) {
                second = holy->getEffectValue(std::nullopt, 2);
            }
            if (second) line += "   " + attrName(type2) + ": +" + attrValue(type2, *second);
        }
        setDetaile(line);
    } else if (style == "desc") {
        setDetaile(JsonField::textOr(*base, "instruction", ""));
    } else if (style == "petPotential" || style == "petAwake") {
        auto pet = std::dynamic_pointer_cast<Pet>(record);
        if (!pet || !g_clientDB) return std::nullopt;
        if (style == "petPotential") {
            setDetaile(texts::caption(101330) + std::to_string(pet->getPotentialLevel()));
        } else {
            // The level packs two numbers, stars in the tens and the step within the star in the
            // units: 23 is passed to the text as 2 and 3.
            const int64_t awake = pet->getAwakeLevel();
            setDetaile(g_clientDB->getTextByID(101331, awake / 10, awake % 10));
        }
    }
    return std::nullopt;
}

// Writes the single text of the simple styles into the layout's own label. The layout is made for
// one line, and each further line adds one line height to the cell.
void l_itemDetaileCell::setDetaile(const std::string& value) {
    auto desc = part<platform::ui::Text>("lblDesc");
    if (!desc) return;
    // The width limit goes in before the text, so that the line count read below already includes
    // the wrapping. The default line width of 450 gives a limit of 455.
    desc->getVirtualRenderer()->setMaxLineWidth(_params.lineWidth + 5);
    desc->setString(value);
    desc->ignoreContentAdaptWithSize(true);
    // At least one line is counted, also for an empty text. Otherwise the unsigned lines - 1 below
    // would wrap round to a huge height.
    const size_t lines = std::max<size_t>(1, desc->getVirtualRenderer()->getStringNumLines());
    const float extra = static_cast<float>(lines - 1) * lineHeight();
    if (lines > 1) {
        // With several lines the label hangs from its top left corner. At the default line height
        // of 24, three lines give an extra of 48, and the top moves up by 48 + 12 = 60, the 12
        // being half a line above the old position.
        desc->setAnchorPoint(platform::Vec2(0, 1));
        desc->setPosition(_params.lineX, desc->getPositionY() + extra + lineHeight() / 2);
    } else if (_style == "desc" || _style == "petPotential" || _style == "petAwake") {
        desc->setAnchorPoint(platform::Vec2(0, 0.5f));
        desc->setPositionX(_params.lineX);
    } else {
        // A single attribute line is placed at the middle of the frame, where the other one-line
        // styles above start at the left margin.
        desc->setPositionX(frameWidth() / 2);
    }
    // The button takes the height of the label after it has been moved, so this has to follow the
    // placing above.
    if (_style == "petPotential" || _style == "petAwake") addDevelopButton(desc->getPositionY());
    resetLayer(extra);
}

void l_itemDetaileCell::addDevelopButton(float y) {
    auto pet = std::dynamic_pointer_cast<Pet>(_data);
    auto root = node();
    if (!pet || !root) return;
    const bool potential = _style == "petPotential";
    auto button = platform::ui::Button::create();
    button->loadTextures(kButtonNormal, kButtonPressed, kButtonDisabled);
    button->setScale9Enabled(true);
    button->setContentSize(platform::Size(113, 47));
    button->setTitleText(texts::get(potential ? 101313 : 101314));
    button->setTitleFontSize(22);
    button->setPosition(frameWidth() - 86.5f, y);
    // At the highest potential level, or at five awake stars, there is nothing to develop.
    const int64_t maxPotential = g_clientDB ? static_cast<int64_t>(g_clientDB->table("petpotential").size()) : 0;
    // The potential limit is the number of rows in "petpotential". The awake level holds its stars
    // in the tens, so the button is disabled from level 50 on.
    const bool capped = potential ? pet->getPotentialLevel() >= maxPotential : pet->getAwakeLevel() / 10 >= 5;
    button->setEnabled(!capped);
    button->setBright(!capped);
    const int tab = potential ? 4 : 5;
    // The development view finds the pet by its server id: a record does not travel in
    // the view data.
    Json data{{"selViewIndex", tab}, {"data", pet->getID()}};
    // The key is left out when the caller gave no place in a list, so the receiving view can tell
    // "no list" from place 0.
    if (_params.idex) data["idex"] = *_params.idex;
    button->addClickEventListener(whileAlive([data](platform::ui::Widget*) {
        if (g_sceneManager)
            g_sceneManager->NewChangeView({{"folder", "genius"}, {"view", "FuncsView"}, {"footerStyle", "in"}}, data);
    }));
    root->addChild(button, 10);
    _developButton = button;
}

// Grows the cell by adding to its present size. The addition is not idempotent: two calls with 24
// make the cell 48 taller. An extra of 0 is still useful, as it applies the width and the
// background.
void l_itemDetaileCell::resetLayer(float extra) {
    auto root = node();
    if (!root) return;
    const float width = frameWidth();
    const platform::Size before = root->getContentSize();
    // The new height on the root is what a list of cells reads to stack them, so it has to cover
    // all lines written before this call.
    root->setContentSize(platform::Size(width, before.height + extra));
    root->setPosition(0, 0);
    if (auto frame = part<platform::ui::ImageView>("imgFrame")) {
        const platform::Size frameBefore = frame->getContentSize();
        if (!_params.bg.empty()) {
            // The replacement picture is loaded before the nine-slice mode and the new size are
            // set, so that both apply to that picture.
            frame->loadTexture(_params.bg);
            frame->setScale9Enabled(true);
        }
        frame->setContentSize(platform::Size(width, frameBefore.height + extra));
        // A frame width given by the caller keeps the frame under the title and lines.
        frame->setPositionX(width * frame->getAnchorPoint().x);
    }
    if (auto titleBg = getUI("imgTitleBg")) {
        // The title bar belongs to the top edge. As the content is measured from the bottom, the
        // bar moves up by the same amount as the root grows.
        titleBg->setPosition(width / 2, titleBg->getPositionY() + extra);
        titleBg->setLocalZOrder(100);
    }
}

// Creates a wrapped line and records it, but leaves it unplaced, because its position depends on
// the heights of all the lines. The anchor is the top left corner, so the y given later is the top
// edge of the text.
std::shared_ptr<platform::Node> l_itemDetaileCell::addLine(const std::string& value, float width, bool lit) {
    auto label = lazy::newLabel(value, _params.fontSize);
    label->setMaxLineWidth(width);
    label->setAnchorPoint(platform::Vec2(0, 1));
    label->setTextColor(platform::Color4B(lit ? kLitColour : kLineColour, 255));
    if (lit) label->enableOutline({0, 0, 0, 255}, 1);
    if (auto root = node()) root->addChild(label, 10);
    _lines.push_back(label);
    return label;
}

// Gathers all lines first, then measures them, then places them from the top down. Returns false,
// with the description label already hidden and the size unchanged, when there is nothing to show.
bool l_itemDetaileCell::setMulDetaile(bool full) {
    if (auto desc = getUI("lblDesc")) desc->setVisible(false);
    const Json& base = *_data->getBase();
    auto pet = std::dynamic_pointer_cast<Pet>(_data);
    struct Line {
        std::string text;
        bool lit;
    };
    std::vector<Line> gathered;
    if (_style == "petFate") {
        // Full mode asks the pet for its groups, because only the pet knows which are active.
        // Short mode, or a record that is not a Pet, reads the groups from the base row and lights
        // none.
        if (full && pet) {
            for (const Json& entry : pet->getAllGroup())
                if (!JsonField::textOr(entry, "group", "").empty())
                    gathered.push_back({"[" + JsonField::textOr(entry, "group", "") + "] " +
                                            JsonField::textOr(entry, "des", ""),
                                        entry.value("isActive", false)});
        } else {
            for (int i = 1; i <= 12; ++i) {
                const std::string group = JsonField::textOr(base, "group" + std::to_string(i), "");
                // Empty group fields are skipped, so a gap does not hide the groups after it. The
                // talents below differ: they end at the first missing one.
                if (group.empty()) continue;
                gathered.push_back({"[" + group + "]  " +
                                        JsonField::textOr(base, "groupInstruction" + std::to_string(i), ""),
                                    false});
            }
        }
    } else if (_style == "petTalnet") {
        // Talent i is lit in full mode when i is at most the grade: grade 3 lights the first
        // three. A record that is not a Pet counts as grade 0 and lights none.
        const int64_t grade = pet ? pet->getGrade() : 0;
        for (int i = 1; i <= 12; ++i) {
            const int64_t id = JsonField::wholeOr(base, "talent" + std::to_string(i), 0);
            std::optional<Json> row = id != 0 && g_clientDB ? g_clientDB->getBaseVoById("talent", id) : std::nullopt;
            if (!row) break;
            gathered.push_back({"[" + JsonField::textOr(*row, "name", "") + "]  " + JsonField::textOr(*row, "descr", "") +
                                    " " + (texts::get(101332, i)),
                                full && i <= grade});
        }
    } else if (_style == "petAwakeTalent" && full && g_clientDB) {
        std::vector<Json> rows;
        g_clientDB->table("waketalent").forEachRow([&](const Json& row) { rows.push_back(row); });
        // The rows are sorted by id because the lit test below goes by place in the list, not by
        // id. With level 23 there are two stars, and the first two rows are lit. Any other order
        // would light the wrong talents.
        std::sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
            return JsonField::wholeOr(a, "id", 0) < JsonField::wholeOr(b, "id", 0);
        });
        const int64_t stars = pet ? pet->getAwakeLevel() / 10 : 0;
        for (size_t i = 0; i < rows.size(); ++i)
            gathered.push_back({"[" + JsonField::textOr(rows[i], "name", "") + "]" + JsonField::textOr(rows[i], "descr", ""),
                                static_cast<int64_t>(i + 1) <= stars});
    }
    if (gathered.empty()) return false;
    float total = 0;
    // Each line takes its own wrapped height plus the interval, so a line that wraps pushes the
    // others apart instead of overlapping them.
    for (const Line& line : gathered) {
        auto label = addLine(line.text, _params.lineWidth + 5, line.lit);
        total += label->getContentSize().height + _params.lineInterval;
    }
    // The first line height is taken off since the layout already has room for one line. Two
    // labels 24 high give a total of 54, tops at 45 + 54 - 24 = 75 and 48, and a growth of 30.
    float top = kBaseY + total - lineHeight();
    // Walks the whole of _lines, not only what this call added. Lines left from an earlier fill
    // would be moved as well and would push the new ones below their places.
    for (const auto& label : _lines) {
        label->setPosition(_params.lineX, top);
        top -= label->getContentSize().height + _params.lineInterval;
    }
    resetLayer(total - lineHeight());
    return true;
}

// Writes the pet's own skills first and then the joint skills of other pets that it takes part in.
// An id of 0 or an unknown skill writes no line. Each line is a picture and a label, so both are
// kept as pairs for placing.
void l_itemDetaileCell::setSkillDetaile(bool full) {
    if (auto desc = getUI("lblDesc")) desc->setVisible(false);
    const Json& base = *_data->getBase();
    const int64_t ownID = JsonField::wholeOr(base, "ID", 0);
    struct Line {
        std::string text;
        const char* icon;
        bool lit;
    };
    std::vector<Line> gathered;
    auto skillRow = [](int64_t id) {
        return id != 0 && g_clientDB ? g_clientDB->getBaseVoById("skillnew", id) : std::nullopt;
    };
    // The pet manager works out the description for this record. Without it the raw description of
    // the skill row is shown.
    auto describe = [this](const Json& row) {
        return g_petManager ? g_petManager->getPetSkillDesc(_data, row) : JsonField::textOr(row, "descr", "");
    };
    if (auto row = skillRow(JsonField::wholeOr(base, "skill", 0)))
        gathered.push_back({skillLine(*row, describe(*row)), "ui/team/mypet_012.png", full});
    if (auto row = skillRow(JsonField::wholeOr(base, "skill1", 0)))
        gathered.push_back({skillLine(*row, describe(*row)), "ui/team/mypet_013.png", full});
    const Json allies = base.value("skill2Ally", Json::array());
    if (auto row = skillRow(JsonField::wholeOr(base, "skill2", 0))) {
        std::string line = skillLine(*row, describe(*row));
        // The names of the partners are appended only when the row lists some, so a second skill
        // without allies ends with its description.
        if (allies.is_array() && !allies.empty() && g_clientDB) line += g_clientDB->getTextByID(101333, getMsg(allies));
        gathered.push_back({line, "ui/team/mypet_014.png", full && g_petManager && g_petManager->checkComboActive(base)});
    }
    const Json helped = base.value("skill2HelpOther", Json::array());
    for (const Json& other : helped.is_array() ? helped : Json::array()) {
        const int64_t otherID = JsonField::whole(other).value_or(0);
        auto otherRow = g_petManager ? g_petManager->getPetItem(otherID) : std::nullopt;
        if (!otherRow) continue;
        auto row = skillRow(JsonField::wholeOr(*otherRow, "skill2", 0));
        if (!row) continue;
        Json members = Json::array();
        // Builds the partners from this pet's point of view: it is removed from the other pet's
        // allies, and the other pet is added. If pet 5 looks at pet 9 with allies 5 and 7, the
        // names shown are those of 7 and 9.
        for (const Json& id : otherRow->value("skill2Ally", Json::array()))
            if (JsonField::whole(id).value_or(0) != ownID) members.push_back(id);
        members.push_back(otherID);
        std::string line = skillLine(*row, describe(*row));
        if (g_clientDB) line += g_clientDB->getTextByID(101334, getMsg(members), JsonField::textOr(*otherRow, "name", ""));
        gathered.push_back({line, "ui/team/mypet_014.png",
                            full && g_petManager && g_petManager->checkHelpComboActive(base)});
    }
    auto root = node();
    std::vector<std::pair<std::shared_ptr<platform::Node>, std::shared_ptr<platform::Node>>> placed;
    float total = 0;
    for (const Line& line : gathered) {
        auto icon = platform::Sprite::create(line.icon);
        icon->setAnchorPoint(platform::Vec2(0, 1));
        if (root) root->addChild(icon, 1);
        // The text wraps 30 narrower than the line width, which leaves room for the picture on its
        // left. At the default that is 420.
        auto label = addLine(line.text, _params.lineWidth - 30, line.lit);
        label->setLocalZOrder(1);
        placed.emplace_back(icon, label);
        total += label->getContentSize().height + 2 * _params.lineInterval;
    }
    // The same sum as in the list styles, but with a double interval. Labels 48 and 24 high give a
    // total of 54 + 30 = 84, tops at 105 and 51, and a growth of 60.
    float top = kBaseY + total - lineHeight();
    for (auto& [icon, label] : placed) {
        icon->setPosition(_params.lineX, top);
        // The text starts 5 to the right of its own picture, so pictures of different widths need
        // no change here. Both share the same top edge.
        label->setPosition(_params.lineX + icon->getContentSize().width + 5, top);
        top -= label->getContentSize().height + 2 * _params.lineInterval;
    }
    resetLayer(total - lineHeight());
}

// Unlike addLine, this places the label at once and does not record it in _lines. A caller that
// wants it listed there adds the result itself.
std::shared_ptr<platform::Node> l_itemDetaileCell::addPlainLabel(const std::string& value, float size,
                                                              platform::Vec2 anchor, platform::Vec2 at) {
    auto label = lazy::newLabel(value, size);
    label->setTextColor(platform::Color4B(kLineColour, 255));
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    if (auto root = node()) root->addChild(label, 1);
    return label;
}

void l_itemDetaileCell::addDivider(float y) {
    auto root = node();
    if (!root) return;
    // The divider leaves 10 free on each side: a frame 450 wide gets one of 430.
    auto divider = platform::Scale9Sprite::create("ui/public/public_222.png");
    divider->setContentSize(platform::Size(frameWidth() - 20, 3));
    divider->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    divider->setPosition(frameWidth() / 2, y);
    root->addChild(divider, 1);
}

void l_itemDetaileCell::setBattlePetBaseDetaile() {
    if (auto desc = getUI("lblDesc")) desc->setVisible(false);
    auto pet = std::dynamic_pointer_cast<BattlePet>(_data);
    if (!pet) return;
    // The place in this array decides the attribute: the value at index i is shown under the name
    // of type i + 1.
    const auto values = pet->getBaseAttr();
    const float width = frameWidth(), step = lineHeight() + 3;
    const int rows = 2;
    for (int i = 0; i < 4; ++i) {
        // Two values go on each row, filled left to right. With the default step of 27 the first
        // row stands at 50 + 54 = 104 and the second at 77, both above the divider at 53.
        const int row = i / 2 + 1;
        const float x = width * (i % 2 == 0 ? 0.25f : 0.55f);
        const float y = 50 + static_cast<float>(rows - row + 1) * step;
        _lines.push_back(addPlainLabel(attrName(i + 1) + " +" + std::to_string(values[static_cast<size_t>(i)]), 20,
                                       platform::Vec2(0, 0.5f), platform::Vec2(x, y)));
    }
    addDivider(53);
    addPlainLabel(texts::get(101134), 20, platform::Vec2(0.5f, 0), platform::Vec2(width / 2, 15));
    resetLayer(step * rows + 10);
}

// The link and its divider have fixed places at the bottom, and the skills are stacked upward from
// 50, the "extra" skill below the "base" one. A record that is not a BattlePet, or a cell without
// a root, only hides the description.
void l_itemDetaileCell::setBattlePetSkillDetaile() {
    if (auto desc = getUI("lblDesc")) desc->setVisible(false);
    auto pet = std::dynamic_pointer_cast<BattlePet>(_data);
    auto root = node();
    if (!pet || !root) return;
    const float width = frameWidth();
    addDivider(50);
    // The link to the skill information of the battle pet.
    auto link = lazy::newLabel(texts::get(101144), 24);
    link->setTextColor({255, 70, 0, 255});
    link->setAdditionalKerning(-2);
    link->enableOutline({0, 0, 0, 255}, 2);
    link->setAnchorPoint(platform::Vec2(0.5f, 0));
    link->setPosition(width / 2, 14);
    root->addChild(link, 2);
    const platform::Size linkSize = link->getContentSize();
    auto bar = platform::LayerColor::create(platform::Color4B(255, 69, 0, 255), linkSize.width, 3);
    bar->setPosition(width / 2 - linkSize.width / 2 - 1, 12);
    root->addChild(bar, 1);
    auto button = platform::ui::Button::create();
    button->loadTextures("ui/public/public_000.png", "", "");
    button->setScale9Enabled(true);
    button->setContentSize(linkSize);
    // The button is invisible and has the size of the link text, so the text itself seems to
    // react. It is added above the label and its underline.
    button->setOpacity(0);
    button->setPosition(width / 2, 14 + linkSize.height / 2);
    // The listener holds the record rather than the cell. It keeps the record alive and does not
    // reach back into the cell when pressed.
    std::shared_ptr<BaseData> record = _data;
    button->addClickEventListener([record](platform::ui::Widget*) {
        if (!g_tipManager) return;
        TipManager::TipArgs args;
        args.record = record;
        g_tipManager->showTipLayer("BattlePetSkillInfo", args);
    });
    root->addChild(button, 3);

    const Json skills = pet->getSkills();
    auto describe = [](const Json& row) {
        const std::string description =
            g_petManager ? g_petManager->getPetSkillDesc(nullptr, row) : JsonField::textOr(row, "descr", "");
        return "[" + JsonField::textOr(row, "name", "") + "]" + description;
    };
    float total = 20, y = 50;
    // Only the first entry of "extra" is shown. A missing, empty or differently typed field skips
    // the block, and the base skill then starts at 50.
    if (skills.contains("extra") && skills["extra"].is_array() && !skills["extra"].empty()) {
        auto label = addLine(describe(skills["extra"][0]), _params.lineWidth - 30, false);
        const float h = label->getContentSize().height;
        auto icon = platform::Sprite::create("ui/public/public_182.png");
        icon->setAnchorPoint(platform::Vec2(0, 0.5f));
        icon->setPosition(_params.lineX, 50 + h);
        root->addChild(icon, 1);
        label->setPosition(_params.lineX + icon->getContentSize().width + 5, 50 + lineHeight() / 2 + h);
        // The height used so far decides where the base skill begins. An extra label 48 high makes
        // the total 20 + 48 + 3 = 71 and y 121.
        total += h + _params.lineInterval;
        y = 50 + total;
    }
    if (skills.contains("base")) {
        auto label = addLine(describe(skills["base"]), _params.lineWidth - 30, false);
        const float h2 = label->getContentSize().height;
        auto icon = platform::Sprite::create("ui/public/public_181.png");
        icon->setAnchorPoint(platform::Vec2(0, 0.5f));
        icon->setPosition(_params.lineX, y + h2 - 15);
        root->addChild(icon, 1);
        // The label hangs from its top edge, so its height is added to y. With no extra skill and
        // a height of 24 the top is at 50 + 24 + 12 - 15 = 71.
        label->setPosition(_params.lineX + icon->getContentSize().width + 5, y + h2 + lineHeight() / 2 - 15);
        total += h2;
    }
    resetLayer(total);
}

void l_itemDetaileCell::setBattlePetRefineDetaile() {
    if (auto desc = getUI("lblDesc")) desc->setVisible(false);
    auto pet = std::dynamic_pointer_cast<BattlePet>(_data);
    auto root = node();
    if (!pet || !root) return;
    const float width = frameWidth();
    const auto effects = pet->getTeamEffectValues();
    for (size_t i = 0; i < effects.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        auto row = platform::Node::create();
        row->setAnchorPoint(platform::Vec2(0, 0.5f));
        // Each position has its own row node, 35 below the one before: 305, 270, 235 and so on.
        // Picture and text are children of that node, so they keep their places relative to each
        // other.
        row->setPosition(48, 340 - 35 * static_cast<float>(position));
        // The picture number follows the position, starting at team_1006.png for position 1.
        auto image = platform::Sprite::create("ui/team/team_" + std::to_string(1005 + position) + ".png");
        image->setAnchorPoint(platform::Vec2(0, 0.5f));
        row->addChild(image);
        const auto& [type, value] = effects[i];
        // Type 0 marks a position without a bonus. It gets dashes, so the row stays visible and
        // the later positions keep their places.
        const std::string bonus = type != 0 ? attrName(type) + " +" + attrValue(type, value) : "------------";
        auto label = lazy::newLabel(texts::caption(texts::get(101124) + std::to_string(position)) + bonus, _params.fontSize);
        label->setTextColor(platform::Color4B(kLineColour, 255));
        label->setAnchorPoint(platform::Vec2(0, 0.5f));
        label->setPosition(35, 0);
        row->addChild(label);
        root->addChild(row, 1);
        _lines.push_back(row);
    }
    addDivider(100);
    auto title = lazy::newLabel(texts::get(101147), 22);
    title->setTextColor({240, 221, 188, 255});
    title->enableOutline({32, 0, 0, 255}, 2);
    title->setAnchorPoint(platform::Vec2(0, 0.5f));
    auto level = lazy::newLabel(std::to_string(pet->getRefineLevel()), 24);
    level->setTextColor(platform::Color4B(kLineColour, 255));
    level->setAnchorPoint(platform::Vec2(0, 0.5f));
    const float first = title->getContentSize().width, second = level->getContentSize().width;
    // Title and level are centred as one piece. In a frame 450 wide, with widths 80 and 20, the
    // title starts at 225 - 50 = 175 and the level at 255. Both widths have to be measured before
    // either is placed.
    title->setPosition(width / 2 - (first + second) / 2, 75);
    level->setPosition(width / 2 - (first + second) / 2 + first, 75);
    root->addChild(title, 1);
    root->addChild(level, 1);
    addPlainLabel(texts::get(101055), 20, platform::Vec2(0.5f, 0), platform::Vec2(width / 2, 10));
    // The growth is fixed, as the rows stand at fixed heights. A change to the row spacing or to
    // the first row's place needs a matching change here.
    resetLayer(270);
}
