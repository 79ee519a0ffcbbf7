#pragma once
// The UI helper, `g_uiHelper`: where a quality becomes its images and colours, an art
// code its pictures, a type id its object kind or the id of a related kind, and the
// player's team level the number of open formation and standby slots. It also does the
// chores on nodes that many screens share: swapping a sprite for a nine-slice image or a
// label for one of another size, a clipped sprite, a dotted path, a connecting line, and
// the opacity of a whole subtree.
//
// It is made after the configuration store and the player model and reads its two slot
// lists once, in the constructor; a later change of the control table counts from the
// next start. Everything else reads the tables when asked.
//
// Quality: 1 is the highest (red) and 6 the lowest (white); 0 has images and a colour of
// its own. Every quality lookup clamps: above 6 reads as 6, below 0 as 0, and a text that
// is no number as 6 (with a log line), so a bad row shows a plain item, never a missing
// picture. Image references that begin with "#" are frames of the icon sheets
// ("icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"); any other is a file path.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

namespace platform {
class Node;
class Sprite;
class Scale9Sprite;
class ClippingNode;
class Label;
}  // namespace platform

class UIHelper {
public:
    // A quality as the tables write it: a number or a text of digits.
    class Quality {
    public:
        Quality(int64_t quality) : _value(quality) {}
        Quality(int quality) : _value(quality) {}
        Quality(std::string_view text);
        Quality(const char* text) : Quality(std::string_view(text ? text : "")) {}
        Quality(const std::string& text) : Quality(std::string_view(text)) {}
        static Quality fromJson(const platform::Json& value);
        // 0 to 6, clamped as the header says.
        int64_t clamped() const;

    private:
        std::optional<int64_t> _value;
    };

    // Reads the slot lists from the control rows "formation_enable" and "standby_enable".
    UIHelper();
    ~UIHelper();

    // ---- object kinds and related ids ----
    // The object kind: the type id divided by 10000, the fraction dropped.
    static int64_t getClientTypeByTypeID(int64_t typeID);
    // Each conversion keeps the id's last four digits and puts the target kind in front.
    // The soul-stone and fragment records convert through these, so there is one rule.
    static int64_t convertStoneIDToPetID(int64_t stoneID);          // kind 2 -> kind 1
    static int64_t convertPetIDToStoneID(int64_t petID);            // kind 1 -> kind 2
    static int64_t convertFragmentIDToEquipID(int64_t fragmentID);  // kind 5 -> kind 3
    static int64_t convertEquipIDToFragmentID(int64_t equipID);     // kind 3 -> kind 5

    // ---- quality images and colours (paths under "ui/public/") ----
    static std::string getIconBgResByQuality(Quality quality);      // the quality frame
    static std::string getIconBottomRes(Quality quality);           // the back plate
    static std::string getFragmentBgResByQuality(Quality quality);  // the fragment overlay
    static platform::Color3B getLabelColorByQuality(Quality quality);
    // The same colour as six hexadecimal digits "rrggbb", the rich label's colour markup.
    static std::string getLabelColorHexByQuality(Quality quality);
    // The quality's name: text 101018 plus the quality.
    std::string getWordByQuality(Quality quality) const;
    // Sets the quality badge on the sprite: "public_0" + (45 - quality), the quality
    // clamped to 1..5.
    void showQuality(const std::shared_ptr<platform::Sprite>& sprite, Quality quality) const;
    // Sets the quality frame on the sprite. A frame file that is not there leaves the
    // sprite as it was and is logged as "file <path> can not found!".
    void iconBgSetTextrueByCode(const std::shared_ptr<platform::Sprite>& sprite, Quality quality) const;

    // ---- art by code ----
    // Picture kinds: 1 the card art, 2 the icon frame ("#" + the code's sheet folder + code
    // + "_b.png"), 3 the whole-body picture, 4 the half-length portrait, 5 the battle head.
    // Nothing for any other kind.
    // A code that is not a plain file name (see StringHelper::isPlainFileName) gives
    // nothing, with a log line.
    static std::optional<std::string> getIconResByCode(std::string_view code, int kind);
    // The icon frame of a pet row by its own sheet folder: "#" + `folder` + "/" + `code1` +
    // "_b.png". Nothing, with a log line, when either is not a plain file name.
    static std::optional<std::string> getPetFrameByFolder(const platform::Json& row);
    // Sets the sprite to the code's icon frame; a frame that is not loaded leaves it as it was.
    void iconSetTextrueByCode(const std::shared_ptr<platform::Sprite>& sprite, std::string_view code) const;
    // The icon of an object's row: its `code1` for a pet, its `code` for every other kind.
    // Nothing when the row (reported by the store) or the field is missing.
    std::optional<std::string> getIconResByID(int64_t typeID) const;
    // Sets the sprite to the code's card art.
    void showPetCardByCode(const std::shared_ptr<platform::Sprite>& sprite, std::string_view code) const;
    // Replaces `node` (which leaves its parent) by a 152 x 152 nine-slice image of the
    // code's icon at its position, added to `parent` at order 2; the quality frame form
    // adds at order 3. Null without a node or a parent.
    std::shared_ptr<platform::Scale9Sprite> setScale9SpriteIconTextrue(const std::shared_ptr<platform::Node>& node,
                                                                       const std::shared_ptr<platform::Node>& parent,
                                                                       std::string_view code) const;
    std::shared_ptr<platform::Scale9Sprite> setScale9SpriteQualityTextrue(
        const std::shared_ptr<platform::Node>& node, const std::shared_ptr<platform::Node>& parent,
        Quality quality) const;

    // ---- faces ----
    // Face ids below this are rows of the "face" table; the others are pet type ids.
    static constexpr int64_t kFirstPetFaceID = 10001;
    // The head picture of a face id (a number or a text of digits): below 10001 the `face`
    // of that "face" row, from 10001 on the `code1` of that pet row. An id that is no number, or
    // whose row is missing, gives the `face` of face row 1 ("" without that row either).
    std::string getFaceResByID(const platform::Json& faceID) const;
    // The pet whose art stands for a ranked player's `face`: below kFirstPetFace a row of
    // the "face" table, whose `face` text names the pet from its fourth character on; any
    // other face is a "pet" row, whose `code1` characters 4 to 8 name it. 0 when the row
    // or the number is missing.
    static constexpr int64_t kFirstPetFace = 7;
    static int64_t getFacePetID(int64_t face);
    // The `code1` of the pet whose id is characters 4 to 8 of a head code ("pet10013"
    // names pet 10013); nothing when those are no number or the pet has no row.
    std::optional<std::string> setPlayerHead(std::string_view headCode) const;

    // ---- formation and standby slots ----
    // Each list holds, in slot order, the team level at which the slot opens (as written).
    // A count is of all entries at or below the player's team level, wherever they stand;
    // an entry that is no number never opens. Slot n (from 1) is open when n <= count.
    int getMaxTeamPosCount() const;
    const std::vector<std::string>& getTeamPosOpenList() const { return _teamPosOpenList; }
    // What a tap on a closed formation slot tells, with `open` slots open: that all
    // `allOpen` slots are open already (104005), or the level that opens the next one
    // (104006; level 0 when the list does not say).
    std::string teamSlotClosedMessage(int64_t open, int64_t allOpen) const;
    int getMaxStandbyPosCount() const;
    const std::vector<std::string>& getStandbyPosOpenList() const { return _standbyPosOpenList; }

    // ---- further lookups ----
    // The relic row's frame by its quality 1 to 5, and its type icon by `type` 0 to 2;
    // nothing for other values or a missing row.
    std::optional<std::string> getHolyIconFrame(int64_t holyTypeID) const;
    std::optional<std::string> getHolyTypeIcon(int64_t holyTypeID) const;
    // The colour and text of a critical reward level 1 to 4; level 1, and any level
    // outside 1 to 4, shows white and no text.
    static platform::Color3B getCritColor(int level);
    std::string getCritString(int level) const;
    // 1 yellow, 2 pink, 3 blue, any other rank white.
    static platform::Color3B getRankColor(int rank);
    // Camps 1 to 3 only; any other camp is a caller's mistake, logged as "Invalid camp <n>",
    // and gives nothing.
    std::optional<std::string> getPetCampName(int camp) const;
    static std::optional<platform::Color3B> getPetCampColor(int camp);
    static std::optional<std::string> getPetCampIcon(int camp);
    // "ui/public/public_" + (570 - quality) with the quality clamped to 1..5.
    void showFrameByQuality(const std::shared_ptr<platform::Sprite>& sprite, int quality) const;
    // "ui/public/public_04" + (5 - quality), unclamped: a quality outside 1 to 5 names a
    // picture that is not there, which leaves the sprite as it was.
    void setQuality(int quality, const std::shared_ptr<platform::Sprite>& sprite) const;
    // "ui/public/public_5" + (24 - quality).
    void setRobHolyQuality(int quality, const std::shared_ptr<platform::Sprite>& sprite) const;
    // The login background: the native setting's `name`, except on the default Android
    // and iOS channels or without a setting, which take "ui/login/login_bg.jpg".
    std::string getLoginBgResPath() const;
    // The battle power has no display of its own here.
    template <class... A>
    void showBattlePower(A&&...) const {}

    // ---- node chores ----
    // Replaces `node` by a nine-slice image of `image` with its content size, position,
    // order and anchor, added to `parent` (by default the node's own parent). Null without
    // a node, or without a parent to add to.
    std::shared_ptr<platform::Scale9Sprite> setScale9SpriteTextrue(const std::shared_ptr<platform::Node>& node,
                                                                   const std::string& image,
                                                                   std::shared_ptr<platform::Node> parent = {}) const;
    // Replaces a label (a Label or a Text widget) by a label of its text at `fontSize`,
    // with its font, parent, order, anchor, position, colour and name, outlined when an
    // outline colour is given. Null when `label` is neither.
    std::shared_ptr<platform::Label> setTTFLableSizeAndOutline(const std::shared_ptr<platform::Node>& label,
                                                               float fontSize,
                                                               std::optional<platform::Color4B> outline = {},
                                                               int outlineWidth = 1) const;
    // A clipping node (not inverted, alpha threshold 0.2) holding a sprite of `image` and
    // stencilled by a sprite of `stencilImage`.
    struct ClipNode {
        std::shared_ptr<platform::ClippingNode> clip;
        std::shared_ptr<platform::Sprite> sprite;
        std::shared_ptr<platform::Sprite> stencil;
    };
    ClipNode createClipNode(const std::string& image, const std::string& stencilImage) const;
    // Dots ("ui/mission/dungeon_058.png") every `step` from `from` towards `to`, at most
    // 20, none beyond `to`, and none within `margin` of either end. Returns the dots added.
    std::vector<std::shared_ptr<platform::Sprite>> createPointToNode(platform::Vec2 from, platform::Vec2 to,
                                                                     float step, float margin,
                                                                     const std::shared_ptr<platform::Node>& parent,
                                                                     int zOrder) const;
    std::vector<std::shared_ptr<platform::Sprite>> createPointToNode(platform::Vec2 from, platform::Vec2 to,
                                                                     float step,
                                                                     const std::shared_ptr<platform::Node>& parent,
                                                                     int zOrder) const {
        return createPointToNode(from, to, step, 0, parent, zOrder);
    }
    // One line sprite ("ui/mission/dungeon_065.png") centred between the points and turned
    // along them, shrunk in x to the distance when the distance is shorter than the sprite.
    std::shared_ptr<platform::Sprite> createLineToNode(platform::Vec2 from, platform::Vec2 to,
                                                       const std::shared_ptr<platform::Node>& parent,
                                                       int zOrder) const;
    // Sets the opacity of every descendant of `node`, depth first; `node` keeps its own.
    void setOpacity(const std::shared_ptr<platform::Node>& node, uint8_t opacity) const;
    // The pieces of `text` between single-byte separators, walking whole UTF-8 characters
    // so that a separator byte inside a character never splits it. Empty pieces between
    // separators count; an empty rest after the last separator does not. Nothing for an
    // empty text.
    static std::optional<std::vector<std::string>> cutText(std::string_view text, char separator);
    // `base` multiplied by itself n times; 1 when n is below 1.
    static double pow(double base, int n);

private:
    std::vector<std::string> _teamPosOpenList;
    std::vector<std::string> _standbyPosOpenList;
};

extern std::unique_ptr<UIHelper> g_uiHelper;
