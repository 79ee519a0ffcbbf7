// The UI helper over small tables: qualities, art codes, id conversions, faces, slot
// lists, the further lookups and the node chores; and the shipped icon sheets against
// the shipped tables.
#include "managers/UIHelper.h"

#include <cmath>

#include "config/ConfigFixture.h"
#include "engine/StringHelper.h"
#include "platform/fs/FileUtils.h"
#include "platform/core/Log.h"
#include "platform/device/ScriptedNativeBridge.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/Text.h"

namespace {

using platform::Color3B;
using platform::Node;
using platform::Sprite;
using platform::Vec2;
using Quality = UIHelper::Quality;

// Checks the UI helper against tiny tables written to a temporary folder, so each expected
// picture, text or count can be traced to a row in SetUp. The tables are loaded into the client
// store, the helper is created over them, and tests call it through ui() or through its static
// methods. Sprites serve as probes: a blank one is handed in and its resource name shows whether
// the picture was swapped. Slot counts also depend on the role level in g_selfModel. The id and
// text tests need no fixture, and the last test uses the shipped tables and icon sheets instead.
class UIHelperTest : public ConfigFixture {
protected:
    // The order matters: the helper reads its slot lists when it is created, so the control table
    // has to be written and loaded before that, and the level can be set only once g_selfModel
    // exists.
    void SetUp() override {
        ConfigFixture::SetUp();
        useTempFolder();
        // `code` and `code1` differ on purpose, so a result shows which of the two columns was
        // read.
        writeTable("pet.json", Json::parse(R"([
            {"ID": 10013, "name": "Stonewing", "quality": 2, "code": "pet013", "code1": "pet10013"},
            {"ID": 10002, "name": "Emberfox", "quality": 3, "code": "pet002", "code1": "pet10002"}])"));
        // The ids have gaps: 5 has no row and must fall back to row 1, while 7 shows that a small
        // id is looked up here and not among the pets.
        writeTable("face.json", Json::parse(R"([{"id": 1, "face": "pet10002"}, {"id": 3, "face": "pet10013"}, {"id": 7, "face": "pet10013"}])"));
        writeTable("item.json", Json::parse(R"([{"ID": 43001, "name": "Gold", "code": "item43001"},
            {"ID": 43002, "name": "Nameless"}])"));
        // The third row has a quality and a type for which relics have no picture, to reach the
        // empty results.
        writeTable("holy.json", Json::parse(R"([{"ID": 60001, "quality": 1, "type": 0},
            {"ID": 60002, "quality": 5, "type": 2}, {"ID": 60003, "quality": 6, "type": 3}])"));
        // Texts are found by a base id plus an offset. Quality names start at 101018, so quality 3
        // is 101021; camp 1 is 101001; crit level 2 is 127196. 127197 is left out so that crit
        // level 3 has no text.
        writeTable("TextNode.json", Json::parse(R"([
            {"id": 101001, "value": "Dawn"}, {"id": 101003, "value": "Wild"},
            {"id": 101018, "value": "Gold"}, {"id": 101021, "value": "Purple"}, {"id": 101024, "value": "White"},
            {"id": 127196, "value": "Great"}, {"id": 127198, "value": "Perfect"},
            {"id": 104005, "value": "All %d open"}, {"id": 104006, "value": "%d open, level %d opens slot %d"}])"));
        // With the level of 7 set below, the first four formation entries are open and no standby
        // entry is.
        writeControl("1,1,1,5,10,20", "25,35,45");
        ClientDB& db = makeStore();
        for (auto [field, file] : {std::pair{"pet", "pet.json"}, {"face", "face.json"}, {"item", "item.json"},
                                   {"holy", "holy.json"}, {"textNode", "TextNode.json"}, {"control", "Control.json"}})
            db.loadTable(field, file);
        _singletons->create({&g_selfModel, &g_petManager, &g_uiHelper});
        setTeamLevel(7);
    }

    // An empty argument leaves its row out altogether, which is how a missing setting is tested.
    // This only writes the file: the table must be loaded again and the helper created anew before
    // the values count.
    void writeControl(const std::string& formation, const std::string& standby) const {
        Json rows = Json::array();
        if (!formation.empty()) rows.push_back({{"id", 28}, {"name", "formation_enable"}, {"value", formation}});
        if (!standby.empty()) rows.push_back({{"id", 30}, {"name", "standby_enable"}, {"value", standby}});
        writeTable("Control.json", rows);
    }
    void setTeamLevel(int level) { g_selfModel->getRoleVo()["level"] = level; }
    // Pictures the sprites may swap to (a sprite keeps its picture when the new one is
    // not there).
    void writeArt(std::initializer_list<std::string> paths) const {
        // The content is no real image; the tests need the file to exist and then compare resource
        // names.
        for (const auto& path : paths) _temp->write(path, "art");
    }
    // The name "blank.png" is what a test reads back when a swap did not take place.
    static std::shared_ptr<Sprite> blank() { return Sprite::create("blank.png"); }

    // Goes through the global at each call, so it stays right after a test has created the helper
    // again.
    UIHelper& ui() { return *g_uiHelper; }
};

// ---------------------------------------------------------------- ids

TEST(UIHelperIds, KindsAndRelatedIdsKeepTheLastFourDigits) {
    struct Case {
        const char* what;
        int64_t (*convert)(int64_t);
        int64_t id, expected;
    };
    // The kind is the id divided by 10000, rounded down: 43001 gives 4, 110013 gives 11, 9999
    // gives 0. A conversion keeps the remainder and puts another kind in front: 50205 leaves 205,
    // and equipment is kind 3, so 30205.
    const Case cases[] = {
        {"kind of an item", UIHelper::getClientTypeByTypeID, 43001, 4},
        {"kind of a two-digit kind", UIHelper::getClientTypeByTypeID, 110013, 11},
        {"kind below one kind span", UIHelper::getClientTypeByTypeID, 9999, 0},
        {"stone to pet", UIHelper::convertStoneIDToPetID, 20013, 10013},
        {"pet to stone", UIHelper::convertPetIDToStoneID, 10013, 20013},
        {"fragment to equipment", UIHelper::convertFragmentIDToEquipID, 50205, 30205},
        {"equipment to fragment", UIHelper::convertEquipIDToFragmentID, 30205, 50205},
        {"a pet id of another kind still keeps its index", UIHelper::convertPetIDToStoneID, 40013, 20013},
    };
    for (const auto& c : cases) EXPECT_EQ(c.convert(c.id), c.expected) << c.what;
}

// ---------------------------------------------------------------- qualities

TEST_F(UIHelperTest, QualityImagesAndColoursFollowTheQualityTable) {
    struct Case {
        // Constructed from a number, a text or a JSON value, which lets one table mix all three
        // forms.
        Quality quality;
        const char* what;
        const char *frame, *plate, *overlay, *badge;
        Color3B colour;
        const char* hex;
    };
    // Out-of-range numbers go to the nearer end, 0 or 6, but a text that is no number goes to 6
    // and not to 0. The badges have fewer pictures than there are qualities: 0 and 1 share one,
    // and so do 5 and 6.
    const Case cases[] = {
        {0, "0", "public_525", "public_500_8", "public_719", "public_044", {205, 207, 47}, "cdcf2f"},
        {1, "1", "public_506", "public_500_5", "public_518", "public_044", {255, 0, 0}, "ff0000"},
        {2, "2", "public_505", "public_500_4", "public_517", "public_043", {230, 118, 0}, "e67600"},
        {3, "3", "public_504", "public_500_3", "public_516", "public_042", {180, 0, 255}, "b400ff"},
        {4, "4", "public_503", "public_500_2", "public_515", "public_041", {38, 161, 255}, "26a1ff"},
        {5, "5", "public_502", "public_500_1", "public_514", "public_040", {38, 204, 0}, "26cc00"},
        {6, "6", "public_501", "public_500_7", "public_513", "public_040", {255, 255, 255}, "ffffff"},
        {7, "7 reads as 6", "public_501", "public_500_7", "public_513", "public_040", {255, 255, 255}, "ffffff"},
        {99, "99 reads as 6", "public_501", "public_500_7", "public_513", "public_040", {255, 255, 255}, "ffffff"},
        {"3", "the text 3", "public_504", "public_500_3", "public_516", "public_042", {180, 0, 255}, "b400ff"},
        {Quality::fromJson(Json("2")), "the JSON text 2", "public_505", "public_500_4", "public_517", "public_043",
         {230, 118, 0}, "e67600"},
        {-1, "below 0 reads as 0", "public_525", "public_500_8", "public_719", "public_044", {205, 207, 47}, "cdcf2f"},
        {"x", "no number reads as 6", "public_501", "public_500_7", "public_513", "public_040", {255, 255, 255},
         "ffffff"},
    };
    // Only the badges need files, because showQuality changes a sprite; the other calls in the
    // loop return a path or a colour.
    writeArt({"ui/public/public_040.png", "ui/public/public_041.png", "ui/public/public_042.png",
              "ui/public/public_043.png", "ui/public/public_044.png"});
    auto path = [](const char* name) { return std::string("ui/public/") + name + ".png"; };
    for (const auto& c : cases) {
        EXPECT_EQ(UIHelper::getIconBgResByQuality(c.quality), path(c.frame)) << c.what;
        EXPECT_EQ(UIHelper::getIconBottomRes(c.quality), path(c.plate)) << c.what;
        EXPECT_EQ(UIHelper::getFragmentBgResByQuality(c.quality), path(c.overlay)) << c.what;
        EXPECT_EQ(UIHelper::getLabelColorByQuality(c.quality), c.colour) << c.what;
        EXPECT_EQ(UIHelper::getLabelColorHexByQuality(c.quality), c.hex) << c.what;
        // The colour text is what the rich label's markup reads back as the same colour.
        EXPECT_EQ(StringHelper::colorFromWeb(std::string("#") + c.hex), c.colour) << c.what;
        // A new sprite for each case: one that was used before would keep the last badge when a
        // swap fails, and neighbouring cases with the same badge would hide it.
        auto badge = blank();
        ui().showQuality(badge, c.quality);
        EXPECT_EQ(badge->getResourceName(), path(c.badge)) << c.what;
    }
}

TEST_F(UIHelperTest, QualityNamesAreTextsFromTheQualityOnAndClampAlike) {
    // The text id is 101018 plus the clamped quality: 3 reads 101021, "Purple", and 9 is first cut
    // to 6, so it reads 101024, "White".
    EXPECT_EQ(ui().getWordByQuality(0), "Gold");
    EXPECT_EQ(ui().getWordByQuality("3"), "Purple");
    EXPECT_EQ(ui().getWordByQuality(6), "White");
    EXPECT_EQ(ui().getWordByQuality(9), "White");
}

TEST_F(UIHelperTest, TheQualityFrameIsSetOnlyWhenItsFileIsThere) {
    // Only the test's own folder: the sample art has every quality's frame.
    auto& files = platform::FileUtils::getInstance();
    // The file helper is one shared instance, so the paths changed here would stay in force for
    // later tests unless they are put back.
    const auto searchPaths = files.getSearchPaths();
    files.setSearchPaths({_temp->path()});
    writeArt({"ui/public/public_504.png"});
    auto sprite = blank();
    ui().iconBgSetTextrueByCode(sprite, 3);
    EXPECT_EQ(sprite->getResourceName(), "ui/public/public_504.png");
    // The sprite keeps the frame from the call before, so a missing file leaves the old picture
    // and not an empty one.
    ui().iconBgSetTextrueByCode(sprite, 1);  // public_506 is not there
    EXPECT_EQ(sprite->getResourceName(), "ui/public/public_504.png");
    // There is nothing to compare here: the check is that a null sprite is accepted without a
    // crash.
    ui().iconBgSetTextrueByCode(nullptr, 3);
    // The checks above are EXPECT and not ASSERT, so a failing one still lets the test reach this
    // line and restore the paths.
    files.setSearchPaths(searchPaths);
}

// ---------------------------------------------------------------- art by code

TEST_F(UIHelperTest, PictureKindsOfACode) {
    // The leading "#" of kind 2 marks a frame in a loaded icon sheet; the other kinds name files
    // of their own. Kinds outside 1 to 5 give no value.
    const std::pair<int, std::optional<std::string>> cases[] = {
        {1, "pet/comCard/pet10013_c.png"},     {2, "#pet/pet10013_b.png"},
        {3, "animation/petImg/pet10013.png"},  {4, "pet/banshenxiang/pet10013_c.png"},
        {5, "pet/battleHead/pet10013_c.png"},  {0, std::nullopt},
        {6, std::nullopt},
    };
    for (const auto& [kind, expected] : cases) EXPECT_EQ(UIHelper::getIconResByCode("pet10013", kind), expected) << kind;
    // The icon's sheet folder comes from the code.
    EXPECT_EQ(UIHelper::getIconResByCode("item43001", 2), "#item/item43001_b.png");
    // The folder is the code's leading letters in lower case, while the frame name keeps the code
    // as written: "Equip005" lies in "equip" but stays "Equip005_b.png".
    EXPECT_EQ(UIHelper::getIconResByCode("Equip005", 2), "#equip/Equip005_b.png");
}

TEST_F(UIHelperTest, ACodeOrFolderThatIsNotAPlainFileNameNamesNoPicture) {
    // Has to exist before the calls, since it can only hold what is logged while it is alive.
    platform::LogCapture log;
    // The code becomes part of a path, so the check must come before the kind is looked at: "../"
    // is refused for file kinds and for the sheet frame alike.
    for (int kind = 1; kind <= 5; ++kind) EXPECT_EQ(UIHelper::getIconResByCode("../../etc/pet", kind), std::nullopt) << kind;
    EXPECT_EQ(UIHelper::getIconResByCode("pet/10013", 1), std::nullopt);
    EXPECT_TRUE(log.contains("is not a plain file name"));

    const platform::Json row = {{"folder", "pet"}, {"code1", "pet10013"}};
    // Here the folder comes from the row and is not derived from the code, so it needs a check of
    // its own.
    EXPECT_EQ(UIHelper::getPetFrameByFolder(row), "#pet/pet10013_b.png");
    // Spoils one part at a time: a parent folder, a code that climbs out of its folder, and an
    // empty folder name.
    for (const auto& [folder, code] : {std::pair{"..", "pet10013"}, std::pair{"pet", "x/../y"}, std::pair{"", "pet10013"}}) {
        EXPECT_EQ(UIHelper::getPetFrameByFolder({{"folder", folder}, {"code1", code}}), std::nullopt) << folder << code;
    }
}

TEST_F(UIHelperTest, TheIconOfARowIsItsPetCodeForPetsAndItsCodeOtherwise) {
    // The kind in the id picks the table: 10013 is kind 1, a pet, 43001 is kind 4, an item, and
    // 990001 is kind 99, which has none.
    EXPECT_EQ(ui().getIconResByID(10013), "#pet/pet10013_b.png");  // code1, not code
    EXPECT_EQ(ui().getIconResByID(43001), "#item/item43001_b.png");
    EXPECT_EQ(ui().getIconResByID(43002), std::nullopt);  // a row without a code
    EXPECT_EQ(ui().getIconResByID(43999), std::nullopt);  // no row
    EXPECT_EQ(ui().getIconResByID(990001), std::nullopt);  // a kind without a table
}

TEST_F(UIHelperTest, SpritesTakeIconFramesAndCardArtThatAreThere) {
    // The frame is keyed without the "#"; that sign appears only in the resource names that refer
    // to it.
    _temp->write("sheets/icon.plist", R"({"texture": "icon/icon.png",
        "frames": {"pet/pet10013_b.png": {"x": 0, "y": 0, "w": 90, "h": 90}}})");
    // Has to come before the icon is set, because a frame that is not loaded leaves the sprite as
    // it was.
    ASSERT_TRUE(platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheets/icon.plist"));
    writeArt({"pet/comCard/pet10013_c.png"});

    auto icon = blank();
    ui().iconSetTextrueByCode(icon, "pet10013");
    EXPECT_EQ(icon->getResourceName(), "#pet/pet10013_b.png");
    // The size is the w and h of the frame entry, so the sprite took on the frame itself and not
    // just its name.
    EXPECT_EQ(icon->getContentSize(), (platform::Size{90, 90}));
    ui().iconSetTextrueByCode(icon, "pet10002");  // no such frame: the icon stays
    EXPECT_EQ(icon->getResourceName(), "#pet/pet10013_b.png");

    auto card = blank();
    ui().showPetCardByCode(card, "pet10013");
    EXPECT_EQ(card->getResourceName(), "pet/comCard/pet10013_c.png");
}

// ---------------------------------------------------------------- faces

TEST_F(UIHelperTest, FacesBelow10001ComeFromTheFaceTableAndOthersFromPets) {
    // Ids up to 10000 look in the face table and larger ones among the pets. Whatever finds no row
    // there, null and plain text included, ends at face row 1, so the caller gets a face name in
    // each of these cases.
    const std::pair<Json, const char*> cases[] = {
        {3, "pet10013"},      // face row 3
        {"3", "pet10013"},    // the same id as a text
        {10013, "pet10013"},  // the pet's code1
        {10002, "pet10002"},
        {"x", "pet10002"},    // no number: face row 1
        {5, "pet10002"},      // no face row 5: face row 1
        {7, "pet10013"},      // face row 7, not pet 7
        {10000, "pet10002"},  // the last face id: no such face row, face row 1
        {10099, "pet10002"},  // no pet row: face row 1
        {nullptr, "pet10002"},
    };
    for (const auto& [id, face] : cases) EXPECT_EQ(ui().getFaceResByID(id), face) << id.dump();
}

TEST_F(UIHelperTest, APlayerHeadNamesItsPetByCharactersFourToEight) {
    EXPECT_EQ(ui().setPlayerHead("pet10013"), "pet10013");
    // The result is the code1 of the pet that was found, not the text passed in: "img10002xyz"
    // yields 10002 and so "pet10002".
    EXPECT_EQ(ui().setPlayerHead("img10002xyz"), "pet10002");  // characters past the eighth are not read
    EXPECT_EQ(ui().setPlayerHead("pet_10013"), std::nullopt);  // "_1001" is no pet id
    EXPECT_EQ(ui().setPlayerHead("pet10099"), std::nullopt);   // no such pet
    EXPECT_EQ(ui().setPlayerHead("pet"), std::nullopt);
}

// ---------------------------------------------------------------- slots

TEST_F(UIHelperTest, OpenSlotsCountEveryEntryAtOrBelowTheTeamLevel) {
    struct Case {
        const char* formation;
        int level;
        int expected;
    };
    // Entries are counted one by one and the count does not stop at the first closed slot: in
    // "10,1,5" at level 5 the 10 is closed, yet the 1 and the 5 after it give 2.
    const Case cases[] = {
        {"1,1,1,5,10,20", 7, 4}, {"1,1,1,5,10,20", 20, 6}, {"1,1,1,5,10,20", 0, 0},
        {"10,1,5", 5, 2},        // counted wherever they stand
        {"1,x,3", 5, 2},         // an entry that is no number never opens
        {"", 50, 0},             // no row: no slot opens
    };
    for (const auto& c : cases) {
        writeControl(c.formation, "");
        g_clientDB->loadTable("control", "Control.json");
        // Loading the table is not enough, because the slot lists are read at creation. Only the
        // helper is made anew; the role model stays.
        _singletons->create({&g_uiHelper});
        setTeamLevel(c.level);
        EXPECT_EQ(ui().getMaxTeamPosCount(), c.expected) << c.formation << " at " << c.level;
        // writeControl left the standby row out, and a missing row means no slot, whatever the
        // level is.
        EXPECT_EQ(ui().getMaxStandbyPosCount(), 0) << c.formation;
    }
}

TEST_F(UIHelperTest, SlotListsAreTheWrittenLevelsReadOnceAtCreation) {
    EXPECT_EQ(ui().getTeamPosOpenList(), (std::vector<std::string>{"1", "1", "1", "5", "10", "20"}));
    EXPECT_EQ(ui().getStandbyPosOpenList(), (std::vector<std::string>{"25", "35", "45"}));
    setTeamLevel(35);
    // Of 25, 35 and 45, level 35 opens two: an entry equal to the level counts as open.
    EXPECT_EQ(ui().getMaxStandbyPosCount(), 2);

    // A later change of the table counts from the next start.
    writeControl("1", "1");
    g_clientDB->loadTable("control", "Control.json");
    // The reloaded table has a single entry, which would give 1; the 6 shows that the list from
    // creation is still in use at level 35.
    EXPECT_EQ(ui().getMaxTeamPosCount(), 6);
    EXPECT_EQ(ui().getMaxStandbyPosCount(), 2);
}

TEST_F(UIHelperTest, AClosedSlotTellsTheLevelOfTheNextOneOrThatAllAreOpen) {
    // The arguments are the open slots and the total. The level is the written entry for the next
    // slot: after 4 open ones that is the fifth, 10. It does not come from the second argument, as
    // the next case passes the same 10 and reads level 0.
    EXPECT_EQ(ui().teamSlotClosedMessage(4, 10), "4 open, level 10 opens slot 5");
    EXPECT_EQ(ui().teamSlotClosedMessage(6, 10), "6 open, level 0 opens slot 7") << "past the written levels";
    // When both numbers are equal no slot is left, and the other text is used.
    EXPECT_EQ(ui().teamSlotClosedMessage(5, 5), "All 5 open");
}

// ---------------------------------------------------------------- further lookups

TEST_F(UIHelperTest, RelicFramesAndTypeIconsByTheirRow) {
    EXPECT_EQ(ui().getHolyIconFrame(60001), "ui/public/public_518.png");
    EXPECT_EQ(ui().getHolyIconFrame(60002), "ui/public/public_514.png");
    // Relic frames are not clamped as the general quality frames are: 6 gives no value and is not
    // read as 5.
    EXPECT_EQ(ui().getHolyIconFrame(60003), std::nullopt);  // quality 6 has no relic frame
    EXPECT_EQ(ui().getHolyIconFrame(60099), std::nullopt);
    EXPECT_EQ(ui().getHolyTypeIcon(60001), "ui/public/public_276.png");
    EXPECT_EQ(ui().getHolyTypeIcon(60002), "ui/public/public_533.png");
    EXPECT_EQ(ui().getHolyTypeIcon(60003), std::nullopt);  // type 3 has no icon
    EXPECT_EQ(ui().getHolyTypeIcon(60099), std::nullopt);
}

TEST_F(UIHelperTest, CritRankAndCampLookups) {
    // The text id is 127194 plus the level, so level 2 reads 127196 and level 4 reads 127198.
    // Colour and text are independent: level 3 has its colour although its text is missing.
    const std::tuple<int, Color3B, const char*> crits[] = {
        {1, {255, 255, 255}, ""}, {2, {255, 0, 255}, "Great"}, {3, {255, 0, 255}, ""},  // 127197 has no text here
        {4, {255, 186, 0}, "Perfect"}, {0, {255, 255, 255}, ""}, {5, {255, 255, 255}, ""},
    };
    for (const auto& [level, colour, text] : crits) {
        EXPECT_EQ(UIHelper::getCritColor(level), colour) << level;
        EXPECT_EQ(ui().getCritString(level), text) << level;
    }
    // Ranks past the third, and 0, get plain white.
    const std::pair<int, Color3B> ranks[] = {
        {1, {255, 255, 0}}, {2, {255, 0, 221}}, {3, {79, 156, 251}}, {4, {255, 255, 255}}, {0, {255, 255, 255}}};
    for (const auto& [rank, colour] : ranks) EXPECT_EQ(UIHelper::getRankColor(rank), colour) << rank;

    EXPECT_EQ(ui().getPetCampName(1), "Dawn");
    EXPECT_EQ(ui().getPetCampName(3), "Wild");
    EXPECT_EQ(UIHelper::getPetCampColor(2), (Color3B{255, 0, 72}));
    EXPECT_EQ(UIHelper::getPetCampIcon(1), "ui/public/public_240.png");
    EXPECT_EQ(UIHelper::getPetCampIcon(3), "ui/public/public_242.png");
    // Camps outside 1 to 3 give no value at all, unlike crit levels and ranks, which fall back to
    // white; callers have to test the result before using it.
    for (int camp : {0, 4, -1}) {
        EXPECT_EQ(ui().getPetCampName(camp), std::nullopt) << camp;
        EXPECT_EQ(UIHelper::getPetCampColor(camp), std::nullopt) << camp;
        EXPECT_EQ(UIHelper::getPetCampIcon(camp), std::nullopt) << camp;
    }
}

TEST_F(UIHelperTest, FrameBadgeAndRelicQualityPictures) {
    writeArt({"ui/public/public_565.png", "ui/public/public_569.png", "ui/public/public_044.png",
              "ui/public/public_040.png", "ui/public/public_523.png", "ui/public/public_519.png"});
    using Set = void (*)(UIHelper&, int, const std::shared_ptr<Sprite>&);
    // The three setters take their arguments in different orders. Lambdas without captures turn
    // into one plain function pointer type, so a single table can hold them all.
    const Set frame = [](UIHelper& ui, int q, const std::shared_ptr<Sprite>& s) { ui.showFrameByQuality(s, q); };
    const Set badge = [](UIHelper& ui, int q, const std::shared_ptr<Sprite>& s) { ui.setQuality(q, s); };
    const Set relic = [](UIHelper& ui, int q, const std::shared_ptr<Sprite>& s) { ui.setRobHolyQuality(q, s); };
    // The picture numbers fall as the quality rises: frames fit 570 minus the quality, so 1 is 569
    // and 5 is 565; badges fit 45 minus it and relics 524 minus it.
    const std::tuple<Set, int, const char*> cases[] = {
        {frame, 1, "ui/public/public_569.png"}, {frame, 5, "ui/public/public_565.png"},
        {frame, 0, "ui/public/public_569.png"},  // clamped to 1
        {frame, 9, "ui/public/public_565.png"},  // clamped to 5
        {badge, 1, "ui/public/public_044.png"}, {badge, 5, "ui/public/public_040.png"},
        {badge, 6, "blank.png"},                 // unclamped: no such picture, the sprite stays
        {relic, 1, "ui/public/public_523.png"}, {relic, 5, "ui/public/public_519.png"},
    };
    for (const auto& [set, quality, expected] : cases) {
        // Must be new for each case, or the badge case that expects "blank.png" would find the
        // picture of the case before.
        auto sprite = blank();
        set(ui(), quality, sprite);
        EXPECT_EQ(sprite->getResourceName(), expected) << quality;
    }
}

TEST_F(UIHelperTest, TheLoginBackgroundIsTheNativeOneOffTheDefaultChannels) {
    // Has to stand before the loop, which leaves a launcher behind in the global.
    EXPECT_EQ(ui().getLoginBgResPath(), "ui/login/login_bg.jpg");  // no launcher yet

    const std::string channelClass(Launcher::CHANNEL_CLASS);
    const std::pair<const char*, const char*> cases[] = {
        {"1000123", "ui/login/bg_velmo.jpg"},
        {"1000000", "ui/login/login_bg.jpg"},  // the default channels keep the shipped picture
        {"2000000", "ui/login/login_bg.jpg"},
    };
    for (auto [channel, expected] : cases) {
        auto bridge = std::make_shared<platform::ScriptedNativeBridge>();
        bridge->answer(channelClass, "SDK_getChannel", channel);
        // Each channel gets the same answer here, so the channel alone decides whether the native
        // picture is used.
        bridge->answer(channelClass, "SDK_getLoginBgConfig", R"([{"name": "ui/login/bg_velmo.jpg"}])");
        Launcher::Options options;
        options.target = Launcher::TargetPlatform::Android;
        options.bridge = bridge;
        g_launcher = std::make_unique<Launcher>(options);
        EXPECT_EQ(ui().getLoginBgResPath(), expected) << channel;
    }
}

// ---------------------------------------------------------------- node chores

TEST_F(UIHelperTest, NineSliceImagesTakeTheReplacedNodesPlace) {
    auto parent = Node::create();
    auto other = Node::create();
    auto old = blank();
    old->setContentSize({120, 40});
    old->setPosition(30, 60);
    old->setAnchorPoint({0, 1});
    parent->addChild(old, 7);

    // The returned image takes over size, position, anchor, draw order and parent, and the old
    // node is removed. The caller must go on with the returned pointer, since the one passed in is
    // no longer in the scene.
    auto image = ui().setScale9SpriteTextrue(old, "ui/public/public_500_1.png");
    ASSERT_TRUE(image);
    EXPECT_FALSE(old->getParent());
    EXPECT_EQ(image->getParent(), parent.get());
    EXPECT_EQ(image->getContentSize(), (platform::Size{120, 40}));
    EXPECT_EQ(image->getPosition(), (Vec2{30, 60}));
    EXPECT_EQ(image->getAnchorPoint(), (Vec2{0, 1}));
    EXPECT_EQ(image->getLocalZOrder(), 7);
    EXPECT_EQ(image->getResourceName(), "ui/public/public_500_1.png");

    // An explicit parent wins over the old node's own: the image leaves `parent` and lands in
    // `other`.
    auto moved = ui().setScale9SpriteTextrue(image, "ui/public/public_500_2.png", other);
    EXPECT_EQ(moved->getParent(), other.get());
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The sprite has no parent and none is given, so the result is null.
    EXPECT_FALSE(ui().setScale9SpriteTextrue(blank(), "x.png"));  // nowhere to add it

    // The icon form keeps the position, but its size is fixed at 152 by 152 and its draw order at
    // 2, whatever the replaced node had.
    auto icon = ui().setScale9SpriteIconTextrue(moved, parent, "pet10013");
    EXPECT_EQ(icon->getResourceName(), "#pet/pet10013_b.png");
    EXPECT_EQ(icon->getContentSize(), (platform::Size{152, 152}));
    EXPECT_EQ(icon->getPosition(), (Vec2{30, 60}));
    EXPECT_EQ(icon->getLocalZOrder(), 2);
    // Replaces the icon in turn and takes order 3, one above an icon's 2, so a frame placed beside
    // an icon is drawn over it.
    auto frame = ui().setScale9SpriteQualityTextrue(icon, parent, 2);
    EXPECT_EQ(frame->getResourceName(), "ui/public/public_505.png");
    EXPECT_EQ(frame->getLocalZOrder(), 3);
    // Each call removed the node it replaced, so after four replacements one child is left in the
    // two parents together.
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST_F(UIHelperTest, ALabelOrTextIsReplacedByAResizedLabelInItsPlace) {
    auto label = platform::Label::createWithSystemFont("Power", "Arial", 20);
    auto text = platform::ui::Text::create("Level", "Arial", 18);
    // The method takes a plain node and finds out itself whether it is a label or a text, so both
    // are passed through the same base type.
    for (const std::shared_ptr<Node>& old : {std::static_pointer_cast<Node>(label), std::static_pointer_cast<Node>(text)}) {
        auto parent = Node::create();
        old->setName("title");
        old->setPosition(5, 9);
        old->setAnchorPoint({0, 0.5f});
        old->setColor({10, 20, 30});
        parent->addChild(old, 4);
        auto fresh = ui().setTTFLableSizeAndOutline(old, 26, platform::Color4B{0, 0, 0, 255}, 2);
        ASSERT_TRUE(fresh) << old->kind();
        // Compares the pointers, not the texts: it tells which of the two nodes this pass is
        // about.
        EXPECT_EQ(fresh->getString(), old == label ? "Power" : "Level");
        EXPECT_FLOAT_EQ(fresh->getFontSize(), 26);
        EXPECT_EQ(fresh->getName(), "title");
        EXPECT_EQ(fresh->getPosition(), (Vec2{5, 9}));
        EXPECT_EQ(fresh->getAnchorPoint(), (Vec2{0, 0.5f}));
        EXPECT_EQ(fresh->getColor(), (Color3B{10, 20, 30}));
        EXPECT_EQ(fresh->getLocalZOrder(), 4);
        EXPECT_TRUE(fresh->isOutlined());
        EXPECT_EQ(fresh->getOutlineSize(), 2);
        EXPECT_EQ(parent->getChildrenCount(), 1u);
        // The name moved to the new label and the old node is gone, so a lookup by name finds the
        // replacement.
        EXPECT_EQ(parent->getChildByName("title"), fresh);
    }
    // This label has no parent, and a new one still comes back, unlike with the nine-slice images,
    // where that gives null. Without an outline colour none is drawn.
    auto plain = ui().setTTFLableSizeAndOutline(platform::Label::createWithSystemFont("x", "Arial", 20), 12);
    EXPECT_FALSE(plain->isOutlined());
    EXPECT_FALSE(ui().setTTFLableSizeAndOutline(blank(), 12));  // not a label
}

TEST_F(UIHelperTest, AClipNodeHoldsItsSpriteAndMasksWithTheStencil) {
    auto parts = ui().createClipNode("pet/battleHead/pet10013_c.png", "ui/public/mask_round.png");
    // Stops the test when a part is missing, because the lines below go through all three
    // pointers.
    ASSERT_TRUE(parts.clip && parts.sprite && parts.stencil);
    EXPECT_EQ(parts.clip->getStencil(), parts.stencil);
    EXPECT_FALSE(parts.clip->isInverted());
    EXPECT_FLOAT_EQ(parts.clip->getAlphaThreshold(), 0.2f);
    EXPECT_EQ(parts.sprite->getParent(), parts.clip.get());
    EXPECT_EQ(parts.sprite->getResourceName(), "pet/battleHead/pet10013_c.png");
    EXPECT_EQ(parts.stencil->getResourceName(), "ui/public/mask_round.png");
}

TEST_F(UIHelperTest, DottedPathsStopAtTheEndKeepClearOfBothEndsAndHoldAtMostTwentyDots) {
    struct Case {
        const char* what;
        Vec2 from, to;
        float step, margin;
        std::vector<float> distances;  // of the dots from `from`
    };
    // Dots start one step past the margin and stop before the margin at the far end. For length
    // 100, margin 20 and step 10 the first is at 20 + 10 = 30 and the last at 70; 80 would touch
    // the margin. The long path measures 500 and has room for 49 dots, but ends after 20, at 200.
    // Equal points have no length and get none.
    const Case cases[] = {
        {"equal points", {50, 50}, {50, 50}, 10, 0, {}},
        {"a short path", {0, 0}, {35, 0}, 10, 0, {10, 20, 30}},
        {"a margin at both ends", {0, 0}, {0, 100}, 10, 20, {30, 40, 50, 60, 70}},
        {"a long path", {0, 0}, {300, 400}, 10, 0, {10,  20,  30,  40,  50,  60,  70,  80,  90,  100,
                                                    110, 120, 130, 140, 150, 160, 170, 180, 190, 200}},
    };
    for (const auto& c : cases) {
        auto parent = Node::create();
        auto dots = ui().createPointToNode(c.from, c.to, c.step, c.margin, parent, 3);
        // The loop below indexes `distances` by dot, so a different count has to end the test
        // here.
        ASSERT_EQ(dots.size(), c.distances.size()) << c.what;
        EXPECT_EQ(parent->getChildrenCount(), dots.size()) << c.what;
        for (size_t i = 0; i < dots.size(); ++i) {
            EXPECT_NEAR(dots[i]->getPosition().distance(c.from), c.distances[i], 1e-3) << c.what;
            // The distances to both ends add up to the whole length only for a dot on the straight
            // line between them, so this also catches one that is off to the side.
            EXPECT_NEAR(dots[i]->getPosition().distance(c.to) + c.distances[i], c.from.distance(c.to), 1e-3) << c.what;
            EXPECT_EQ(dots[i]->getLocalZOrder(), 3);
            EXPECT_EQ(dots[i]->getResourceName(), "ui/mission/dungeon_058.png");
        }
    }
}

TEST_F(UIHelperTest, ALineLiesBetweenItsPointsAndShrinksOnlyBelowItsWidth) {
    // Without the art the line is a placeholder of 64 points.
    struct Case {
        Vec2 from, to;
        float rotation, scaleX;
    };
    // Only a line shorter than the sprite is scaled: from x 10 to 42 is 32, and 32 / 64 = 0.5,
    // while 100 stays at 1. The rotation is 360 minus the usual counterclockwise angle: 0 becomes
    // 360, 90 becomes 270, and 180 stays 180.
    const Case cases[] = {
        {{0, 0}, {100, 0}, 360, 1},   // longer than the sprite: unscaled
        {{0, 0}, {0, 100}, 270, 1},   // upwards: the engine turns clockwise
        {{10, 10}, {42, 10}, 360, 0.5f},
        {{0, 0}, {-100, 0}, 180, 1},
    };
    for (const auto& c : cases) {
        auto parent = Node::create();
        auto line = ui().createLineToNode(c.from, c.to, parent, 6);
        // Pins the width that the expected scales are worked out from; with art of another size
        // they would not hold.
        EXPECT_EQ(line->getContentSize().width, 64);
        EXPECT_EQ(line->getParent(), parent.get());
        EXPECT_EQ(line->getLocalZOrder(), 6);
        // The line sits at the midpoint with a centred anchor, so scaling and turning keep it in
        // the middle of its two points.
        EXPECT_EQ(line->getPosition(), (c.from + c.to) / 2);
        EXPECT_EQ(line->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
        EXPECT_NEAR(line->getRotation(), c.rotation, 1e-3) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(line->getScaleX(), c.scaleX, 1e-5) << c.to.x << "," << c.to.y;
    }
}

TEST_F(UIHelperTest, OpacityReachesEveryDescendantButTheNodeItself) {
    auto root = Node::create();
    auto child = Node::create();
    auto grandchild = Node::create();
    child->addChild(grandchild);
    root->addChild(child);
    // A second child, with no children of its own, shows that the walk goes on to siblings after
    // it has gone down the first branch.
    root->addChild(Node::create());
    ui().setOpacity(root, 80);
    // The node passed in keeps its full 255, so a caller who wants it faded as well has to set
    // that separately.
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_EQ(child->getOpacity(), 80);
    EXPECT_EQ(grandchild->getOpacity(), 80);
    EXPECT_EQ(root->getChildren()[1]->getOpacity(), 80);
}

TEST(UIHelperText, CutTextSplitsAtSeparatorsBetweenWholeCharacters) {
    using Pieces = std::optional<std::vector<std::string>>;
    struct Case {
        const char* what;
        std::string text;
        char separator;
        Pieces expected;
    };
    // An empty piece is kept at the start and between separators, but not after the last one:
    // "3,4," gives two pieces and "," gives a single empty one. An empty text gives no list at
    // all, which differs from a list with one empty piece, so a caller has to check before reading
    // it.
    const Case cases[] = {
        {"four numbers", "1,1,1,5", ',', Pieces{{"1", "1", "1", "5"}}},
        {"two commas in a row", "3,,4", ',', Pieces{{"3", "", "4"}}},
        {"a comma at the end", "3,4,", ',', Pieces{{"3", "4"}}},
        {"a comma at the start", ",4", ',', Pieces{{"", "4"}}},
        {"only a comma", ",", ',', Pieces{{""}}},
        {"one character", "7", ',', Pieces{{"7"}}},
        {"an empty text", "", ',', std::nullopt},
        {"another separator", "a;b,c", ';', Pieces{{"a", "b,c"}}},
        {"characters of several bytes", "\xE5\x8F\xAA,\xF0\x9F\x98\x80,\xC3\xA9", ',',
         Pieces{{"\xE5\x8F\xAA", "\xF0\x9F\x98\x80", "\xC3\xA9"}}},
        // A lead byte claims its width: the comma it covers splits nothing.
        {"a broken character", "\xE5,a,b", ',', Pieces{{"\xE5,a", "b"}}},
        // A stray continuation byte keeps the width before it.
        {"a stray byte", "\x80,1", ',', Pieces{{"\x80", "1"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(UIHelper::cutText(c.text, c.separator), c.expected) << c.what;
}

TEST(UIHelperText, PowMultipliesTheBaseNTimes) {
    // A count of 0 or less multiplies nothing and leaves 1, so 5 with -2 gives 1 and not the 0.04
    // of a mathematical power.
    const std::tuple<double, int, double> cases[] = {{2, 10, 1024}, {1.5, 2, 2.25}, {3, 0, 1}, {5, -2, 1}, {-2, 3, -8}};
    for (const auto& [base, n, expected] : cases) EXPECT_DOUBLE_EQ(UIHelper::pow(base, n), expected) << base << "^" << n;
}

// ---------------------------------------------------------------- shipped content

// The shipped tables over the shipped icon sheets: every object that has a row shows an
// icon frame that is loaded, and every face leads to a pet with one.
class ShippedIconsTest : public ConfigFixture {};

TEST_F(ShippedIconsTest, EveryShippedRowHasItsIconFrameInTheShippedSheets) {
    ClientDB& db = makeStore();
    const std::pair<const char*, const char*> tables[] = {{"pet", "pet.json"},       {"item", "item.json"},
                                                          {"equip", "equip.json"},   {"holy", "holy.json"},
                                                          {"mecha", "mecha.json"},   {"animal", "animal.json"},
                                                          {"face", "face.json"}};
    // The tables have to be in the store before the managers are created over them.
    for (auto [field, file] : tables) db.loadTable(field, file);
    _singletons->create({&g_petManager, &g_uiHelper});
    auto& frames = platform::SpriteFrameCache::getInstance();
    for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
        ASSERT_TRUE(frames.addSpriteFramesWithFile(sheet)) << sheet;

    // Counts the rows visited: with no rows the checks inside the loop would never run and the
    // test would pass without having tested anything.
    int seen = 0;
    for (auto [field, file] : tables) {
        // Face rows carry a lower-case "id" and no icon of their own; they are followed to their
        // pets further down.
        if (std::string_view(field) == "face") continue;
        db.table(field).forEachRow([&](const Json& row) {
            int64_t id = row["ID"].get<int64_t>();
            auto icon = g_uiHelper->getIconResByID(id);
            // A failing ASSERT returns from this lambda only, not from the test, so it just skips
            // the remaining checks of this row.
            ASSERT_TRUE(icon) << id;
            // The sheet cache knows its frames without the leading "#", so the first character is
            // cut off for the lookup.
            EXPECT_TRUE(frames.getSpriteFrameByName(icon->substr(1))) << *icon;
            // A pet's art code carries its own id in characters 4 to 8, where portraits read it.
            if (std::string_view(field) == "pet") {
                // A round trip: the id is read out of the code, the pet is looked up by it, and
                // that pet's code1 has to be the same text again.
                EXPECT_EQ(g_uiHelper->setPlayerHead(row["code1"].get<std::string>()), row["code1"]) << id;
            }
            ++seen;
        });
    }
    EXPECT_GT(seen, 0);
    // Follows each face as a screen would: from the face id to its art code, from there to the
    // pet, and on to the pet's icon frame.
    db.table("face").forEachRow([&](const Json& row) {
        auto face = g_uiHelper->getFaceResByID(row["id"]);
        auto petCode = g_uiHelper->setPlayerHead(face);
        // An empty result must end this row here, because the next line dereferences it.
        ASSERT_TRUE(petCode) << face;
        EXPECT_TRUE(frames.getSpriteFrameByName(UIHelper::getIconResByCode(*petCode, 2)->substr(1))) << *petCode;
    });
}

}  // namespace
