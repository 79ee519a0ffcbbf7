/*
 * Turns game numbers and codes (qualities, camps, ranks, type ids, art codes) into picture names,
 * colours and texts, and swaps or builds the scene nodes that show them. Most lookups end in
 * arithmetic on a picture number, so the range checks and clamps before them decide which files
 * can be named. Quality arguments of type `Quality` pass through `clamped()`, while the methods
 * taking a plain `int` quality handle the range themselves. Table lookups go through `row()` or
 * the configuration store and answer with an empty optional or a fallback when the store or the
 * row is absent. The constructor fills the two slot lists, the helper's own state, and the open
 * counts compare them with the player's current level at each call.
 */
#include "managers/UIHelper.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/StringHelper.h"
#include "launcher/Launcher.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Color3B;
using platform::Json;
using platform::JsonField;
using platform::Node;
using platform::Vec2;

std::unique_ptr<UIHelper> g_uiHelper;

namespace {

constexpr const char* kPublic = "ui/public/";
constexpr int64_t kLowestQuality = 6;

// Kinds of the objects whose ids convert into each other.
constexpr int64_t kPetKind = 1, kStoneKind = 2, kEquipKind = 3, kFragmentKind = 5;
// The number of ids in one kind: dividing an id by it gives the kind, and the remainder is the
// number within the kind.
constexpr int64_t kKindSpan = 10000;
constexpr int kTextAllTeamSlotsOpen = 104005, kTextNextTeamSlot = 104006;

// For example, stone 20013 becomes pet 10013: 20013 % 10000 = 13, plus 1 * 10000. The kind the id
// came with is dropped unchecked, so the caller must pass an id of the expected kind.
int64_t withKind(int64_t id, int64_t kind) { return id % kKindSpan + kind * kKindSpan; }

std::string publicPath(const std::string& name) { return kPublic + name + ".png"; }

// Runs while the constructor initialises its members, so the configuration store has to exist by
// then; without it the list stays empty for the helper's whole life.
std::vector<std::string> slotList(const char* name) {
    const auto value = g_clientDB ? g_clientDB->getCtrlText(name) : std::nullopt;
    if (!value) {
        // Without the row no slot opens: the screens then show every slot locked.
        platform::Log::warning("ui: no control value {}; no slot opens", name);
        return {};
    }
    // `cutText` gives nothing for an empty text, which here becomes an empty list, the same result
    // as a missing row but without the warning.
    return UIHelper::cutText(*value, ',').value_or(std::vector<std::string>{});
}

// With the entries "1", "10" and "20", a player of level 10 gets 2. The level is read at each
// call, so a level gained counts at once although the lists are fixed.
int openCount(const std::vector<std::string>& levels) {
    // Without a player model the level counts as 0, so entries above 0 stay closed.
    int64_t teamLevel = g_selfModel ? g_selfModel->getLevel() : 0;
    return static_cast<int>(std::ranges::count_if(levels, [&](const std::string& entry) {
        auto level = JsonField::numberFromText(entry);
        return level && *level <= static_cast<double>(teamLevel);
    }));
}


// Lets the lookups below treat a missing store and a missing row alike, as an empty result.
std::optional<Json> row(std::string_view table, const Json& id) {
    if (!g_clientDB) return std::nullopt;
    return g_clientDB->getBaseVoById(table, id);
}

// The camp lookups call this before they use the number; `getPetCampColor` relies on it to keep
// its array index in range.
bool validCamp(int camp) {
    if (camp >= 1 && camp <= 3) return true;
    platform::Log::error("ui: Invalid camp {}", camp);
    return false;
}

// Puts `replacement` where `node` stood and lets `node` go.
void takePlace(const std::shared_ptr<Node>& node, const std::shared_ptr<Node>& replacement,
               const std::shared_ptr<Node>& parent, int zOrder) {
    // The coordinates are copied as they stand, so the image lands on the same spot only when
    // `parent` has the same coordinate space as the parent `node` leaves.
    replacement->setPosition(node->getPosition());
    node->removeFromParent();
    parent->addChild(replacement, zOrder);
}

}  // namespace

// ---------------------------------------------------------------- quality

UIHelper::Quality::Quality(std::string_view text) : _value(JsonField::wholeFromText(text)) {}

// The starting 0 is only a placeholder and is overwritten even when the value is no whole number.
// `_value` is then empty, and `clamped()` reads it as the lowest quality, not as 0.
UIHelper::Quality UIHelper::Quality::fromJson(const Json& value) {
    Quality quality(int64_t(0));
    quality._value = JsonField::whole(value);
    return quality;
}

// The result is within 0 to 6 on both paths. The colour table is indexed with it unchecked, and
// the picture numbers below are computed from it, so widening the range means extending those too.
int64_t UIHelper::Quality::clamped() const {
    if (!_value) {
        platform::Log::warning("ui: a quality that is no number shows as the lowest");
        return kLowestQuality;
    }
    return std::clamp<int64_t>(*_value, 0, kLowestQuality);
}

UIHelper::UIHelper()
    : _teamPosOpenList(slotList("formation_enable")), _standbyPosOpenList(slotList("standby_enable")) {}

UIHelper::~UIHelper() = default;

// ---------------------------------------------------------------- kinds and ids

int64_t UIHelper::getClientTypeByTypeID(int64_t typeID) { return typeID / kKindSpan; }
int64_t UIHelper::convertStoneIDToPetID(int64_t stoneID) { return withKind(stoneID, kPetKind); }
int64_t UIHelper::convertPetIDToStoneID(int64_t petID) { return withKind(petID, kStoneKind); }
int64_t UIHelper::convertFragmentIDToEquipID(int64_t fragmentID) { return withKind(fragmentID, kEquipKind); }
int64_t UIHelper::convertEquipIDToFragmentID(int64_t equipID) { return withKind(equipID, kFragmentKind); }

// ---------------------------------------------------------------- quality images and colours

std::string UIHelper::getIconBgResByQuality(Quality quality) {
    // The numbers run against the quality: 1 gives "public_506" and 6 gives "public_501". Quality
    // 0 lies outside that run and has a picture of its own.
    int64_t q = quality.clamped();
    return publicPath(q == 0 ? "public_525" : "public_50" + std::to_string(7 - q));
}

std::string UIHelper::getIconBottomRes(Quality quality) {
    int64_t q = quality.clamped();
    // Qualities 1 to 5 give plates 5 down to 1. For 6 the subtraction would give 0, so 6 and 0
    // take plates 7 and 8 instead.
    int64_t plate = q == 0 ? 8 : q == kLowestQuality ? 7 : 6 - q;
    return publicPath("public_500_" + std::to_string(plate));
}

std::string UIHelper::getFragmentBgResByQuality(Quality quality) {
    int64_t q = quality.clamped();
    // Quality 1 gives "public_518" and 6 gives "public_513".
    return publicPath(q == 0 ? "public_719" : "public_51" + std::to_string(9 - q));
}

namespace {
std::string badgeRes(int64_t quality) {
    // Only five badges are named, "public_044" for quality 1 down to "public_040" for 5. The
    // second clamp makes 0 share the badge of 1, and 6 the badge of 5.
    return publicPath("public_0" + std::to_string(40 + 5 - std::clamp<int64_t>(quality, 1, 5)));
}

// Indexed by quality 0 to 6.
constexpr Color3B kQualityColors[] = {{205, 207, 47}, {255, 0, 0},     {230, 118, 0},  {180, 0, 255},
                                      {38, 161, 255}, {38, 204, 0},    {255, 255, 255}};
}  // namespace

Color3B UIHelper::getLabelColorByQuality(Quality quality) { return kQualityColors[quality.clamped()]; }

std::string UIHelper::getLabelColorHexByQuality(Quality quality) {
    Color3B c = getLabelColorByQuality(quality);
    // Each channel is padded to two digits, which keeps the text six characters long: quality 5,
    // {38, 204, 0}, gives "26cc00", where an unpadded 0 would shorten it.
    return fmt::format("{:02x}{:02x}{:02x}", c.r, c.g, c.b);
}

// The texts 101018 to 101024 must stay consecutive and in quality order, since the id is computed.
std::string UIHelper::getWordByQuality(Quality quality) const { return texts::get(101018 + quality.clamped()); }

void UIHelper::showQuality(const std::shared_ptr<platform::Sprite>& sprite, Quality quality) const {
    if (sprite) sprite->setTexture(badgeRes(quality.clamped()));
}

void UIHelper::iconBgSetTextrueByCode(const std::shared_ptr<platform::Sprite>& sprite, Quality quality) const {
    std::string path = getIconBgResByQuality(quality);
    // The file is checked before the sprite, so a missing frame is logged even when there is no
    // sprite to set.
    if (!platform::FileUtils::getInstance().isFileExist(path)) {
        platform::Log::warning("ui: file {} can not found!", path);
        return;
    }
    if (sprite) sprite->setTexture(path);
}

// ---------------------------------------------------------------- art by code

std::optional<std::string> UIHelper::getIconResByCode(std::string_view code, int kind) {
    // An unknown kind is turned away before the code is looked at, so it gives nothing without a
    // log line.
    if (kind < 1 || kind > 5) return std::nullopt;
    // Codes come from tables an update may replace: only a plain name joins a path.
    if (!StringHelper::isPlainFileName(code)) {
        platform::Log::warning("ui: art code \"{}\" is not a plain file name", code);
        return std::nullopt;
    }
    std::string c(code);
    switch (kind) {
        case 1: return "pet/comCard/" + c + "_c.png";
        // The folder text is joined straight to the code with no slash added, unlike in
        // `getPetFrameByFolder`, which puts one in itself.
        case 2: return "#" + StringHelper::getCodeFolder(code) + c + "_b.png";
        case 3: return "animation/petImg/" + c + ".png";
        case 4: return "pet/banshenxiang/" + c + "_c.png";
        case 5: return "pet/battleHead/" + c + "_c.png";
        default: return std::nullopt;
    }
}

std::optional<std::string> UIHelper::getPetFrameByFolder(const Json& row) {
    const std::string folder = JsonField::textOr(row, "folder", "");
    const std::string code = JsonField::textOr(row, "code1", "");
    if (!StringHelper::isPlainFileName(folder) || !StringHelper::isPlainFileName(code)) {
        platform::Log::warning("ui: pet picture \"{}/{}\" is not made of plain file names", folder, code);
        return std::nullopt;
    }
    return "#" + folder + "/" + code + "_b.png";
}

void UIHelper::iconSetTextrueByCode(const std::shared_ptr<platform::Sprite>& sprite, std::string_view code) const {
    // The name is worked out before the sprite is tested, so a refused code is logged even for a
    // null sprite.
    if (auto res = getIconResByCode(code, 2); sprite && res) sprite->setSpriteFrame(*res);
}

std::optional<std::string> UIHelper::getIconResByID(int64_t typeID) const {
    if (!g_clientDB) return std::nullopt;
    auto [base, kind] = g_clientDB->getBaseDataByID(typeID);
    if (!base) return std::nullopt;
    // The store reports the kind along with the row, and the field name depends on it because pet
    // rows keep their art code under another name.
    auto code = JsonField::textAt(*base, kind == kPetKind ? "code1" : "code");
    if (!code) {
        platform::Log::warning("ui: the row of {} has no art code", typeID);
        return std::nullopt;
    }
    return getIconResByCode(*code, 2);
}

void UIHelper::showPetCardByCode(const std::shared_ptr<platform::Sprite>& sprite, std::string_view code) const {
    if (auto res = getIconResByCode(code, 1); sprite && res) sprite->setTexture(*res);
}

std::shared_ptr<platform::Scale9Sprite> UIHelper::setScale9SpriteIconTextrue(const std::shared_ptr<Node>& node,
                                                                             const std::shared_ptr<Node>& parent,
                                                                             std::string_view code) const {
    if (!node || !parent) return nullptr;
    // A refused code does not stop the swap: the image is then created from an empty name, and
    // `node` is still replaced.
    auto image = platform::Scale9Sprite::create(getIconResByCode(code, 2).value_or(""));
    image->setContentSize({152, 152});
    takePlace(node, image, parent, 2);
    return image;
}

std::shared_ptr<platform::Scale9Sprite> UIHelper::setScale9SpriteQualityTextrue(const std::shared_ptr<Node>& node,
                                                                                const std::shared_ptr<Node>& parent,
                                                                                Quality quality) const {
    if (!node || !parent) return nullptr;
    auto image = platform::Scale9Sprite::create(getIconBgResByQuality(quality));
    image->setContentSize({152, 152});
    // One order above the icon's 2, so that the quality frame is drawn over an icon placed under
    // the same parent.
    takePlace(node, image, parent, 3);
    return image;
}

// ---------------------------------------------------------------- faces

std::string UIHelper::getFaceResByID(const Json& faceID) const {
    if (auto id = JsonField::whole(faceID)) {
        // The boundary differs from that of `getFacePetID`: face 7 is a "face" row here but a
        // "pet" row there, so the two constants are not interchangeable.
        const bool faceRow = *id < kFirstPetFaceID;
        auto found = faceRow ? row("face", *id) : row("pet", *id);
        if (found) {
            // A row that lacks its picture field does not end the search; it falls through to face
            // row 1 like a missing row.
            if (auto res = JsonField::textAt(*found, faceRow ? "face" : "code1")) return *res;
        }
    }
    auto first = row("face", 1);
    return first ? JsonField::textOr(*first, "face", "") : std::string();
}

int64_t UIHelper::getFacePetID(int64_t face) {
    if (!g_clientDB) return 0;
    const bool faceRow = face < kFirstPetFace;
    const auto found = g_clientDB->getBaseVoById(faceRow ? "face" : "pet", face);
    const std::string code = found ? JsonField::textOr(*found, faceRow ? "face" : "code1", "") : "";
    // Guards the cuts below, since `substr` throws when it starts beyond the end of the text, and
    // leaves at least one character to read as a number.
    if (code.size() <= 3) return 0;
    // A `code1` of "pet10013" gives 10013. A pet code is read for five characters at most, so
    // anything after them is ignored, while a face text is read to its end.
    return JsonField::wholeFromText(faceRow ? code.substr(3) : code.substr(3, 5)).value_or(0);
}

std::optional<std::string> UIHelper::setPlayerHead(std::string_view headCode) const {
    // At least one character must follow the three-character prefix; a shorter code gives nothing
    // and is not logged.
    if (headCode.size() < 4 || !g_petManager) return std::nullopt;
    auto petID = JsonField::wholeFromText(headCode.substr(3, 5));
    if (!petID) {
        platform::Log::warning("ui: head code {} names no pet", headCode);
        return std::nullopt;
    }
    auto pet = g_petManager->getPetItem(*petID);
    return pet ? JsonField::textAt(*pet, "code1") : std::nullopt;
}

// ---------------------------------------------------------------- slots

std::string UIHelper::teamSlotClosedMessage(int64_t open, int64_t allOpen) const {
    if (open == allOpen) return texts::get(kTextAllTeamSlotsOpen, open);
    int64_t nextLevel = 0;
    // The list counts from 0, so index `open` is the slot after the last open one. With "1", "10",
    // "20" and 2 slots open, it finds level 20, and the message gets 2, 20 and 3. This holds for
    // lists whose levels rise by slot, because `openCount` counts entries wherever they stand.
    if (open >= 0 && static_cast<size_t>(open) < _teamPosOpenList.size())
        nextLevel = std::atoll(_teamPosOpenList[static_cast<size_t>(open)].c_str());
    return texts::get(kTextNextTeamSlot, open, nextLevel, open + 1);
}

int UIHelper::getMaxTeamPosCount() const { return openCount(_teamPosOpenList); }
int UIHelper::getMaxStandbyPosCount() const { return openCount(_standbyPosOpenList); }

// ---------------------------------------------------------------- further lookups

std::optional<std::string> UIHelper::getHolyIconFrame(int64_t holyTypeID) const {
    auto holy = row("holy", holyTypeID);
    if (!holy) return std::nullopt;
    auto quality = JsonField::wholeAt(*holy, "quality");
    // Values out of range are refused here, not clamped as in the fragment lookup, which shares
    // these picture names: 1 gives "public_518" and 5 gives "public_514".
    if (!quality || *quality < 1 || *quality > 5) return std::nullopt;
    return publicPath("public_51" + std::to_string(9 - *quality));
}

std::optional<std::string> UIHelper::getHolyTypeIcon(int64_t holyTypeID) const {
    auto holy = row("holy", holyTypeID);
    if (!holy) return std::nullopt;
    static const char* const kTypeIcons[] = {"public_276", "public_534", "public_533"};
    auto type = JsonField::wholeAt(*holy, "type");
    // Keeps the index inside the three-entry array below.
    if (!type || *type < 0 || *type > 2) return std::nullopt;
    return publicPath(kTypeIcons[*type]);
}

Color3B UIHelper::getCritColor(int level) {
    switch (level) {
        case 2:
        case 3: return {255, 0, 255};
        case 4: return {255, 186, 0};
        default: return {255, 255, 255};
    }
}

std::string UIHelper::getCritString(int level) const {
    // Levels 2 to 4 read the texts 127196 to 127198, which must stay consecutive.
    return level >= 2 && level <= 4 ? texts::get(127194 + level) : std::string();
}

Color3B UIHelper::getRankColor(int rank) {
    switch (rank) {
        case 1: return {255, 255, 0};
        case 2: return {255, 0, 221};
        case 3: return {79, 156, 251};
        default: return {255, 255, 255};
    }
}

std::optional<std::string> UIHelper::getPetCampName(int camp) const {
    if (!validCamp(camp)) return std::nullopt;
    // Camps 1 to 3 read the texts 101001 to 101003.
    return texts::get(101000 + camp);
}

std::optional<Color3B> UIHelper::getPetCampColor(int camp) {
    static constexpr Color3B kCampColors[] = {{0, 192, 255}, {255, 0, 72}, {255, 0, 192}};
    if (!validCamp(camp)) return std::nullopt;
    return kCampColors[camp - 1];
}

std::optional<std::string> UIHelper::getPetCampIcon(int camp) {
    if (!validCamp(camp)) return std::nullopt;
    // Camps count from 1 but the pictures from 0: camp 1 gives "public_240" and camp 3
    // "public_242".
    return publicPath("public_24" + std::to_string(camp - 1));
}

void UIHelper::showFrameByQuality(const std::shared_ptr<platform::Sprite>& sprite, int quality) const {
    // Quality 1 gives "public_569" and 5 gives "public_565"; 0 and below take the picture of 1,
    // and 6 and above that of 5.
    if (sprite) sprite->setTexture(publicPath("public_" + std::to_string(565 + 5 - std::clamp(quality, 1, 5))));
}

void UIHelper::setQuality(int quality, const std::shared_ptr<platform::Sprite>& sprite) const {
    // For qualities 1 to 5 these are the same badges that `showQuality` sets.
    if (sprite) sprite->setTexture(publicPath("public_04" + std::to_string(5 - quality)));
}

void UIHelper::setRobHolyQuality(int quality, const std::shared_ptr<platform::Sprite>& sprite) const {
    // Quality 1 gives "public_523" and 5 gives "public_519". Nothing is clamped, so the caller
    // must pass a quality that has a picture.
    if (sprite) sprite->setTexture(publicPath("public_5" + std::to_string(24 - quality)));
}

// Each early return gives the built-in picture. A setting without a `name` ends there too, so the
// result does not depend on the setting being complete.
std::string UIHelper::getLoginBgResPath() const {
    std::string fallback(Launcher::DEFAULT_LOGIN_BG);
    if (!g_launcher) return fallback;
    auto config = g_launcher->getLoginBgConfig();
    if (!config) return fallback;
    std::string channel = g_launcher->getChannel();
    if (channel == "1000000" || channel == "2000000") return fallback;
    return JsonField::textOr(*config, "name", fallback);
}

// ---------------------------------------------------------------- node chores

std::shared_ptr<platform::Scale9Sprite> UIHelper::setScale9SpriteTextrue(const std::shared_ptr<Node>& node,
                                                                         const std::string& image,
                                                                         std::shared_ptr<Node> parent) const {
    if (!node) return nullptr;
    // `parent` is taken by value so that it can be filled in here without touching the caller's
    // pointer.
    if (!parent) parent = node->getParentPtr();
    if (!parent) {
        platform::Log::warning("ui: {} has no parent to take the nine-slice image", node->getName());
        return nullptr;
    }
    auto replacement = platform::Scale9Sprite::create(image);
    replacement->setContentSize(node->getContentSize());
    replacement->setAnchorPoint(node->getAnchorPoint());
    // The order is read as an argument, before `takePlace` detaches the node.
    takePlace(node, replacement, parent, node->getLocalZOrder());
    return replacement;
}

std::shared_ptr<platform::Label> UIHelper::setTTFLableSizeAndOutline(const std::shared_ptr<Node>& label,
                                                                     float fontSize,
                                                                     std::optional<platform::Color4B> outline,
                                                                     int outlineWidth) const {
    std::shared_ptr<platform::Label> replacement;
    // Both kinds of label are tried in turn because each has its own getters for text, font and
    // text colour; the properties shared by every node are copied once, after the branches.
    if (auto old = std::dynamic_pointer_cast<platform::Label>(label)) {
        replacement = platform::Label::createWithSystemFont(old->getString(), old->getFontName(), fontSize);
        replacement->setTextColor(old->getTextColor());
    } else if (auto text = std::dynamic_pointer_cast<platform::ui::Text>(label)) {
        replacement = platform::Label::createWithSystemFont(text->getString(), text->getFontName(), fontSize);
        replacement->setTextColor(text->getTextColor());
    } else {
        return nullptr;
    }
    // The node colour is separate from the text colour set above, so both are carried over. Scale
    // and rotation are not copied; a caller that has changed them must set them again on the
    // result.
    replacement->setColor(label->getColor());
    replacement->setAnchorPoint(label->getAnchorPoint());
    replacement->setPosition(label->getPosition());
    replacement->setName(label->getName());
    if (outline) replacement->enableOutline(*outline, outlineWidth);
    // Parent and order are fetched before the old label is removed, since it has no parent
    // afterwards. A label without a parent is not replaced in any tree: the caller receives the
    // new one and has to add it.
    if (auto parent = label->getParentPtr()) {
        int zOrder = label->getLocalZOrder();
        label->removeFromParent();
        parent->addChild(replacement, zOrder);
    }
    return replacement;
}

UIHelper::ClipNode UIHelper::createClipNode(const std::string& image, const std::string& stencilImage) const {
    ClipNode parts;
    // The stencil comes first because the clipping node is created from it. Only `image` becomes a
    // child and is drawn; the stencil just shapes what shows. The caller adds `clip` to the scene
    // and can use the other two parts to adjust them.
    parts.stencil = platform::Sprite::create(stencilImage);
    parts.clip = platform::ClippingNode::create(parts.stencil);
    parts.clip->setInverted(false);
    parts.clip->setAlphaThreshold(0.2f);
    parts.sprite = platform::Sprite::create(image);
    parts.clip->addChild(parts.sprite);
    return parts;
}

std::vector<std::shared_ptr<platform::Sprite>> UIHelper::createPointToNode(Vec2 from, Vec2 to, float step,
                                                                           float margin,
                                                                           const std::shared_ptr<Node>& parent,
                                                                           int zOrder) const {
    std::vector<std::shared_ptr<platform::Sprite>> dots;
    float distance = from.distance(to);
    // Two equal points have no direction, and there is no path between them.
    if (!parent || distance <= 0) return dots;
    Vec2 direction = (to - from) / distance;
    constexpr int kMostDots = 20;
    // From (0, 0) to (100, 0) with step 30 and margin 20, dots land at 30 and 60; 90 is too close
    // to the end, and 120 ends the loop. The cap also ends the loop for a step of 0, which never
    // passes `to`. A path longer than 20 steps is dotted only along its first part.
    for (int k = 1; k <= kMostDots; ++k) {
        Vec2 at = from + direction * (step * static_cast<float>(k));
        if (at.distance(from) > distance) break;
        // The comparison is strict, so even with a margin of 0 no dot sits exactly on an end
        // point.
        if (at.distance(from) > margin && at.distance(to) > margin) {
            auto dot = platform::Sprite::create("ui/mission/dungeon_058.png");
            dot->setPosition(at);
            parent->addChild(dot, zOrder);
            dots.push_back(std::move(dot));
        }
    }
    return dots;
}

std::shared_ptr<platform::Sprite> UIHelper::createLineToNode(Vec2 from, Vec2 to, const std::shared_ptr<Node>& parent,
                                                             int zOrder) const {
    auto line = platform::Sprite::create("ui/mission/dungeon_065.png");
    line->setAnchorPoint({0.5f, 0.5f});
    // The midpoint goes together with the centre anchor: the sprite turns and shrinks around its
    // middle and so stays centred between the points.
    line->setPosition((from + to) / 2);
    Vec2 delta = to - from;
    // A line straight up has the delta (0, d) and gives 90 degrees, which becomes a clockwise
    // rotation of 270. Equal points give 0.
    float degrees = std::atan2(delta.y, delta.x) * 180.0f / std::numbers::pi_v<float>;
    // The engine turns sprites clockwise, so the angle is taken the other way round.
    line->setRotation(360 - degrees);
    float distance = from.distance(to);
    float width = line->getContentSize().width;
    // Shrinks only: a sprite 200 wide over a distance of 50 gets scale 0.25, while a longer
    // distance leaves it at its own width, short of both points. The width test avoids a division
    // by zero.
    if (width > 0 && distance < width) line->setScaleX(distance / width);
    if (parent) parent->addChild(line, zOrder);
    return line;
}

void UIHelper::setOpacity(const std::shared_ptr<Node>& node, uint8_t opacity) const {
    if (!node) return;
    for (const auto& child : node->getChildren()) {
        // The recursive call leaves its own node out, so the child has to be set here first.
        child->setOpacity(opacity);
        setOpacity(child, opacity);
    }
}

std::optional<std::vector<std::string>> UIHelper::cutText(std::string_view text, char separator) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> pieces;
    // Starting at width 1 lets a text that begins with a stray continuation byte still advance.
    size_t start = 0, width = 1;
    for (size_t i = 0; i < text.size(); i += width) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The width comes from the lead byte; a byte that leads no character keeps the
        // width before it, so a broken text still moves on.
        if (lead >= 1 && lead <= 127) width = 1;
        else if (lead >= 192 && lead <= 223) width = 2;
        else if (lead >= 224 && lead <= 239) width = 3;
        else if (lead >= 240 && lead <= 247) width = 4;
        // Tested only at the positions the walk stops on, so the separator must be a single-byte
        // character. "a,,b," gives "a", "" and "b".
        if (text[i] == separator) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // After a closing separator `start` equals the size, so no empty last piece is added. The
    // pieces are copies and outlive `text`.
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}

// For whole exponents only: pow(2, 3) steps through 2, 4 and 8. A negative n skips the loop and
// does not give a reciprocal.
double UIHelper::pow(double base, int n) {
    double result = 1;
    for (int i = 0; i < n; ++i) result *= base;
    return result;
}
