/*
 * Follows armature descriptions from JSON text into the manager's registry and checks what is
 * refused on the way. The fixture tests load files through manager(), look the result up by
 * armature name and in places build an Armature from it. The format tests leave the manager out
 * and call the two fromJson parsers directly; a refusal gives a false result and puts the reason
 * in the error string. The refusal tables spoil a fresh copy of a valid document for each case and
 * look for part of that reason. Both parsers yield the same shape, so fps, bones, movements and
 * frame events are checked alike for either format.
 */
#include "platform/anim/ArmatureData.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "ArmatureFixture.h"
#include "platform/anim/Armature.h"
#include "platform/anim/ArmatureAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "support/TempDir.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

using test::ArmatureFixture;
using Json = nlohmann::json;

using ArmatureFiles = ArmatureFixture;

TEST_F(ArmatureFiles, OurFormatIsReadWithSecondsPassesSortedEventsAndItsSheet) {
    ASSERT_TRUE(manager().addArmatureFileInfo("animation/hero/hero.json"));
    auto data = manager().getArmatureData("hero");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->fps, 30);
    EXPECT_EQ(data->texture, "animation/hero/hero.sheet.json");  // found beside the armature file
    ASSERT_EQ(data->bones.size(), 3u);
    EXPECT_EQ(data->bones[1].name, "weapon");
    EXPECT_EQ(data->bones[1].frame, "hero/weapon.png");
    EXPECT_EQ(data->bones[2].frame, "");

    // The size is asserted fatally because findMovement results are dereferenced below, and a
    // short list would otherwise crash the test instead of failing it.
    ASSERT_EQ(data->movements.size(), 3u);
    const auto* attack = data->findMovement("attack");
    ASSERT_TRUE(attack);
    EXPECT_EQ(data->movementIndex("attack"), 1);
    EXPECT_DOUBLE_EQ(attack->duration, 0.5);
    // Length is kept both in seconds and in frames: 15 frames at 30 fps are 15 / 30 = 0.5 s. A
    // change to how one is derived has to keep the other in step.
    EXPECT_EQ(attack->durationFrames, 15);
    EXPECT_EQ(attack->passes, 1);
    EXPECT_EQ(data->findMovement("stand")->passes, ArmatureData::kForever);
    EXPECT_EQ(data->findMovement("win")->passes, 3);
    // Declared out of order; played in time order.
    ASSERT_EQ(attack->frameEvents.size(), 2u);
    // Frame 9 at 30 fps falls at 9 / 30 = 0.3 s, later than 0.2 s, so "dark" comes first.
    EXPECT_EQ(attack->frameEvents[0].name, "dark");
    EXPECT_DOUBLE_EQ(attack->frameEvents[0].time, 0.2);
    EXPECT_EQ(attack->frameEvents[1].name, "attackcb");
    EXPECT_EQ(attack->frameEvents[1].frame, 9);
    EXPECT_EQ(attack->frameEvents[1].bone, "weapon");

    // Loading the armature also registered the frames of its sheet, so a bone's frame name can be
    // looked up without a separate sheet load.
    EXPECT_TRUE(SpriteFrameCache::getInstance().getSpriteFrameByName("hero/body.png"));
    EXPECT_EQ(manager().getArmatureNameForFile("animation/hero/hero.json"), "hero");
}

TEST_F(ArmatureFiles, TheSkeletonFormatReadsIntoTheSameShape) {
    ASSERT_TRUE(manager().addSkeletonFileInfo("animation/slime/slime.json"));
    auto data = manager().getArmatureData("slime");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->fps, 20);
    // No atlas was passed for this skeleton, and the texture stays empty.
    EXPECT_EQ(data->texture, "");
    ASSERT_EQ(data->bones.size(), 2u);
    EXPECT_EQ(data->bones[1].frame, "slime/jelly.png");
    ASSERT_EQ(data->movements.size(), 2u);
    EXPECT_EQ(data->movements[0].name, "idle");
    EXPECT_EQ(data->movements[0].passes, ArmatureData::kForever);
    EXPECT_DOUBLE_EQ(data->movements[0].duration, 0.8);
    // Frames follow from seconds times fps: 0.8 * 20 = 16 here, and the event below at 0.25 s
    // lands on frame 0.25 * 20 = 5.
    EXPECT_EQ(data->movements[0].durationFrames, 16);
    const auto& jump = data->movements[1];
    EXPECT_EQ(jump.passes, 1);  // no "loop": once
    ASSERT_EQ(jump.frameEvents.size(), 1u);
    EXPECT_DOUBLE_EQ(jump.frameEvents[0].time, 0.25);
    EXPECT_EQ(jump.frameEvents[0].frame, 5);
    EXPECT_EQ(jump.frameEvents[0].bone, "jelly");
}

TEST_F(ArmatureFiles, TheShippedSampleLoads) {
    // The sample lives in the res folder two levels above the fixtures, so that folder has to join
    // the search paths before the load.
    FileUtils::getInstance().addSearchPath(test::fixtureRoot() + "../../res/");
    EXPECT_TRUE(manager().addArmatureFileInfo("animation/scene/eft_ui_220/eft_ui_220.json"));
    // Armature::create hands back an object even for a name the manager does not know, so
    // isMissing() is what tells a real armature from a placeholder.
    EXPECT_FALSE(Armature::create("eft_ui_220")->isMissing());
}

TEST_F(ArmatureFiles, TheSkeletonTakesTheAtlasItIsGiven) {
    ASSERT_TRUE(manager().addSkeletonFileInfo("animation/slime/slime.json", "animation/hero/hero.sheet.json"));
    EXPECT_EQ(manager().getArmatureData("slime")->texture, "animation/hero/hero.sheet.json");
    // The given atlas is loaded along with the skeleton, not merely noted: its frames are in the
    // cache right away.
    EXPECT_TRUE(SpriteFrameCache::getInstance().getSpriteFrameByName("hero/weapon.png"));
}

// Smallest document the refusal table builds on. The cases lean on its numbers and names: the
// movement is 10 frames long with an event at frame 5, and that event names bone "b", so both
// bones must stay as they are for the unspoiled text to parse.
Json validArmature() {
    return Json::parse(R"({
        "name": "fx", "fps": 30,
        "bones": [{"name": "a", "frame": "fx/a.png"}, {"name": "b"}],
        "movements": [
          {"name": "play", "duration": 10, "loop": false,
           "frameEvents": [{"frame": 5, "name": "hit", "bone": "b"}]}
        ]})");
}

// One refusal: a label for the trace, an edit made in place on a copy of a valid document, and the
// text the error must contain. The reason is matched as a substring, so it may hold just the field
// path, such as "movements[0].loop", or a piece of the message.
struct BadCase {
    const char* what;
    std::function<void(Json&)> spoil;
    const char* reason;  // part of the error text
};

TEST(ArmatureDataFormat, RefusesMalformedDescriptionsWithTheReason) {
    // Most edits break a single rule. Event frame 11 lies past the 10-frame movement, and duration
    // 0.5 is refused because this format counts whole frames. Renaming bone "b" to "a" also leaves
    // the event without its bone, yet the duplicate name is what must be reported. Unknown fields
    // are errors too, so a new field in the format needs the parser to know it first.
    const std::vector<BadCase> cases = {
        {"no name", [](Json& j) { j.erase("name"); }, "name: missing"},
        {"empty name", [](Json& j) { j["name"] = ""; }, "name: expected a non-empty text"},
        {"name a number", [](Json& j) { j["name"] = 7; }, "name: expected a non-empty text"},
        {"fps a text", [](Json& j) { j["fps"] = "30"; }, "fps: expected a number"},
        {"fps zero", [](Json& j) { j["fps"] = 0; }, "fps: expected a number"},
        {"bones an object", [](Json& j) { j["bones"] = Json::object(); }, "bones: expected an array"},
        {"bone not an object", [](Json& j) { j["bones"][0] = "a"; }, "bones[0]: expected an object"},
        {"bone frame a number", [](Json& j) { j["bones"][0]["frame"] = 3; }, "bones[0].frame"},
        {"two bones of one name", [](Json& j) { j["bones"][1]["name"] = "a"; }, "a second bone"},
        {"no movements", [](Json& j) { j["movements"] = Json::array(); }, "at least one movement"},
        {"duration in seconds", [](Json& j) { j["movements"][0]["duration"] = 0.5; }, "duration: expected a whole"},
        {"duration zero", [](Json& j) { j["movements"][0]["duration"] = 0; }, "movements[0].duration"},
        {"duration a text", [](Json& j) { j["movements"][0]["duration"] = "10"; }, "movements[0].duration"},
        {"loop a text", [](Json& j) { j["movements"][0]["loop"] = "yes"; }, "movements[0].loop"},
        {"loop zero", [](Json& j) { j["movements"][0]["loop"] = 0; }, "movements[0].loop"},
        {"two movements of one name",
         [](Json& j) { j["movements"].push_back(j["movements"][0]); }, "a second movement"},
        {"event past the end", [](Json& j) { j["movements"][0]["frameEvents"][0]["frame"] = 11; },
         "frameEvents[0].frame"},
        {"event on a bone that is not there", [](Json& j) { j["movements"][0]["frameEvents"][0]["bone"] = "z"; },
         "no bone named \"z\""},
        {"event without a name", [](Json& j) { j["movements"][0]["frameEvents"][0].erase("name"); },
         "frameEvents[0].name: missing"},
        {"events an object", [](Json& j) { j["movements"][0]["frameEvents"] = Json::object(); }, "frameEvents"},
        {"misspelt field", [](Json& j) { j["movements"][0]["frameEvent"] = Json::array(); },
         "movements[0].frameEvent: unknown field"},
        {"unknown top field", [](Json& j) { j["speed"] = 2; }, "speed: unknown field"},
        {"sheet out of the folder", [](Json& j) { j["texture"] = "../../config/x.json"; }, "texture: '../../config/x.json'"},
        {"sheet by absolute path", [](Json& j) { j["texture"] = "/etc/passwd"; }, "texture: '/etc/passwd'"},
        {"not an object", [](Json& j) { j = Json::array({1, 2}); }, "expected an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilt for each case, so one edit cannot leak into the next.
        Json doc = validArmature();
        c.spoil(doc);
        std::string error;
        EXPECT_FALSE(ArmatureData::fromJson(doc.dump(), "animation/fx/fx.json", error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // The untouched document has to parse, or the refusals above could all come from a fault in
    // the base text and prove nothing.
    std::string error;
    EXPECT_TRUE(ArmatureData::fromJson(validArmature().dump(), "animation/fx/fx.json", error)) << error;
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // Texts that are not JSON at all, or are nested far too deep: empty, cut short, a trailing
    // comma, bytes that are not UTF-8, 18 brackets never closed, and 50000 that are. Only the
    // refusal is checked here, not its wording.
    for (const std::string& text : {std::string(), std::string("{"), std::string("{\"name\": \"fx\",}"),
                                    std::string("\xff\xfe"), std::string(18, '['), deep}) {
        EXPECT_FALSE(ArmatureData::fromJson(text, "animation/fx/fx.json", error)) << text.substr(0, 20);
    }
}

TEST(ArmatureDataFormat, RefusesMalformedSkeletons) {
    const auto valid = Json::parse(R"({
        "skeleton": {"name": "sk"},
        "bones": [{"name": "root"}],
        "animations": [{"name": "idle", "duration": 1.0, "loop": true,
                        "events": [{"time": 0.5, "name": "e"}]}]})");
    // Times are in seconds in this format, so an event at 1.5 lies past the 1.0 s animation. A
    // document in the other format has no "skeleton" object, and that is the reason it must give
    // rather than just its unfamiliar fields. Loop takes no count here: 2 is refused.
    const std::vector<BadCase> cases = {
        {"no skeleton", [](Json& j) { j.erase("skeleton"); }, "skeleton: missing"},
        {"skeleton without a name", [](Json& j) { j["skeleton"].erase("name"); }, "skeleton.name: missing"},
        {"our own format", [](Json& j) { j = validArmature(); }, "skeleton: missing"},
        {"duration zero", [](Json& j) { j["animations"][0]["duration"] = 0; }, "animations[0].duration"},
        {"loop a count", [](Json& j) { j["animations"][0]["loop"] = 2; }, "animations[0].loop"},
        {"event after the end", [](Json& j) { j["animations"][0]["events"][0]["time"] = 1.5; }, "events[0].time"},
        {"event on a missing bone", [](Json& j) { j["animations"][0]["events"][0]["bone"] = "x"; }, "no bone"},
        {"misspelt event field", [](Json& j) { j["animations"][0]["events"][0]["frame"] = 3; },
         "animations[0].events[0].frame: unknown field"},
        {"unknown field", [](Json& j) { j["skins"] = Json::object(); }, "skins: unknown field"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json doc = valid;
        c.spoil(doc);
        std::string error;
        EXPECT_FALSE(SkeletonData::fromJson(doc.dump(), "", error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    auto data = SkeletonData::fromJson(valid.dump(), "", error);
    ASSERT_TRUE(data) << error;
    // The valid skeleton names no fps, so the parser falls back to its default.
    EXPECT_EQ(data->fps, SkeletonData::kDefaultFps);
}

TEST(ArmatureDataFormat, ASheetIsFoundOnlyInsideTheArmaturesFolder) {
    // The result is the armature file's folder joined with the sheet name; a file with no folder,
    // like "a.json", gives the sheet name alone.
    EXPECT_EQ(ArmatureData::resolveSibling("animation/a/a.json", "a.sheet.json"), "animation/a/a.sheet.json");
    EXPECT_EQ(ArmatureData::resolveSibling("animation/a/a.json", "art/a.json"), "animation/a/art/a.json");
    EXPECT_EQ(ArmatureData::resolveSibling("a.json", "a.sheet.json"), "a.sheet.json");
    // Refusal goes by the form of the path as well as where it leads: "art/../../a.json" would
    // climb to animation/a.json, while "./a.json" and "a//b.json" would stay inside and are still
    // turned down.
    for (const char* bad : {"../a.json", "art/../../a.json", "./a.json", "/abs.json", "a//b.json", "c:\\a.json", ""}) {
        EXPECT_FALSE(ArmatureData::resolveSibling("animation/a/a.json", bad)) << bad;
    }
}

TEST_F(ArmatureFiles, AMalformedFileIsRefusedWithALogLineNamingItAndRegistersNothing) {
    platform::test::TempDir tmp;
    // Two kinds of failure: text that breaks off mid-value, and well-formed JSON whose "movements"
    // has the wrong type. Both must leave the manager as it was.
    const std::string badJson = tmp.write("animation/bad/bad.json", "{\"name\": \"bad\", \"fps\": ");
    const std::string badType = tmp.write("animation/worse/worse.json",
                                          R"({"name": "worse", "fps": 30, "bones": [], "movements": 3})");
    for (const auto& file : {badJson, badType}) {
        // Cleared for each file, so the line found below belongs to this load.
        log.clear();
        EXPECT_FALSE(manager().addArmatureFileInfo(file));
        EXPECT_TRUE(log.contains(file)) << file;
        EXPECT_FALSE(manager().isFileLoaded(file));
    }
    EXPECT_EQ(manager().getArmatureCount(), 0u);
    EXPECT_FALSE(manager().getArmatureData("worse"));

    log.clear();
    EXPECT_FALSE(manager().addArmatureFileInfo("animation/none/none.json"));
    EXPECT_TRUE(log.contains("animation/none/none.json"));
    EXPECT_FALSE(manager().addSkeletonFileInfo("animation/none/none.json"));
}

TEST_F(ArmatureFiles, PurgeAndRemoveForgetDescriptionsButNotThoseOfArmaturesMadeBefore) {
    ASSERT_TRUE(manager().addArmatureFileInfo("animation/hero/hero.json"));
    ASSERT_TRUE(manager().addSkeletonFileInfo("animation/slime/slime.json"));
    EXPECT_TRUE(manager().addArmatureFileInfo("animation/hero/hero.json"));  // loaded already
    EXPECT_EQ(manager().getArmatureCount(), 2u);

    // The skeleton went in through addSkeletonFileInfo but leaves through the same removal call as
    // an armature file, since both are registered by path.
    manager().removeArmatureFileInfo("animation/slime/slime.json");
    EXPECT_FALSE(manager().getArmatureData("slime"));
    EXPECT_FALSE(manager().isFileLoaded("animation/slime/slime.json"));

    // Made before the purge on purpose: it must keep its description after the manager has dropped
    // it.
    auto hero = Armature::create("hero");
    manager().purge();
    EXPECT_EQ(manager().getArmatureCount(), 0u);
    EXPECT_TRUE(Armature::create("hero")->isMissing());

    // The armature made before the purge still plays its own movements.
    h.runScene()->addChild(hero);
    std::vector<MovementEventType> seen;
    hero->getAnimation().setMovementEventCallFunc(
        [&](const std::shared_ptr<Armature>&, MovementEventType type, const std::string&) { seen.push_back(type); });
    hero->getAnimation().play("attack");
    // "attack" lasts 0.5 s and plays one pass, so advancing the virtual clock by exactly that much
    // takes it from START to COMPLETE.
    h.advance(0.5);
    EXPECT_EQ(seen, (std::vector<MovementEventType>{MovementEventType::START, MovementEventType::COMPLETE}));

    // Loading again after a purge reads the file anew.
    EXPECT_TRUE(manager().addArmatureFileInfo("animation/hero/hero.json"));
    EXPECT_FALSE(Armature::create("hero")->isMissing());
}

// The text also lacks a name and a skeleton, yet the exact error is the depth one, so depth is
// judged before any field. The larger size, 200000 levels, is there to show that refusal does not
// depend on how far past 128 the text goes.
TEST(ArmatureDescriptions, FilesNestedPastTheReadersLimitAreRefusedWithTheirName) {
    for (size_t levels : {size_t(10'000), size_t(200'000)}) {
        const std::string text = R"({"fps":30,"bones":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
        std::string error;
        EXPECT_FALSE(ArmatureData::fromJson(text, "animation/deep/deep.json", error)) << levels;
        EXPECT_EQ(error, "nested deeper than 128 levels");
        // Emptied so that the second comparison cannot pass on the first parser's message.
        error.clear();
        EXPECT_FALSE(SkeletonData::fromJson(text, "animation/deep/deep.atlas", error)) << levels;
        EXPECT_EQ(error, "nested deeper than 128 levels");
    }
}

}  // namespace
}  // namespace platform
