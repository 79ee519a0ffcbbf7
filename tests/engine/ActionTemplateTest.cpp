// Actions built from JSON templates: values by type, named arguments, referenced and
// nested templates, and the error texts for each kind of bad template.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ActionTemplate.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Action.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

using namespace platform;

namespace {

// Parameter order matters here, because some error texts name a parameter by its position counted
// from one. "Sequence" names no creator, and the templates of that type below still build. "weird"
// asks for a type that is not supported, which comes to light when a template uses it.
const char* kDefines = R"({
  "move":   {"creator": "MoveTo", "params": [{"name": "time", "type": "number"}, {"name": "to", "type": "point"}]},
  "tint":   {"creator": "TintTo", "params": [{"name": "time", "type": "float"}, {"name": "color", "type": "color"}]},
  "scale":  {"creator": "ScaleTo", "params": [{"name": "time", "type": "number"}, {"name": "x", "type": "number"},
                                              {"name": "y", "type": "number", "optional": true}]},
  "call":   {"creator": "CallFunc", "params": [{"name": "fn", "type": "func"}]},
  "Sequence": {"params": [{"name": "actions", "type": "array", "childType": "action"}]},
  "forever": {"creator": "RepeatForever", "params": [{"name": "action", "type": "action"}]},
  "boxes":  {"creator": "Sequence", "params": [{"name": "list", "type": "array", "childType": "rect"}]},
  "weird":  {"creator": "DelayTime", "params": [{"name": "time", "type": "quaternion"}]},
  "delay":  {"creator": "DelayTime", "params": [{"name": "time", "type": "number"}]}
})";

// A value such as "#t" is filled from the arguments given to create(), while "@red", or a bare
// "right" inside an array of actions, refers to another template. The parameter type decides how
// the text is read: "#ff0000" under a color parameter is a web colour and needs no argument.
const char* kTemplates = R"({
  "right":     {"type": "move", "time": 1, "to": "100,0"},
  "anywhere":  {"type": "move", "time": "#t", "to": "#where"},
  "red":       {"type": "tint", "time": "0.5", "color": "#ff0000"},
  "stretch":   {"type": "scale", "time": 1, "x": 2},
  "squash":    {"type": "scale", "time": 1, "x": 2, "y": "0.5"},
  "done":      {"type": "call", "fn": "#onDone"},
  "rightThenDone": {"type": "Sequence", "actions": ["right", "@red", "#extra", "done"]},
  "spin":      {"type": "forever", "action": "@right"}
})";

class ActionTemplates : public ::testing::Test {
protected:
    // The defines go in first, since addTemplates() checks each template's type against them. A
    // nullopt result means that no template was refused.
    void SetUp() override {
        t.addDefines(nlohmann::json::parse(kDefines));
        ASSERT_EQ(t.addTemplates(nlohmann::json::parse(kTemplates)), std::nullopt);
        scene = h.runScene();
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override {
        // The registry is a singleton, so whatever a case adds would otherwise still be there for
        // the next case.
        t.clear();
    }

    // Pass a little more time than the action lasts, such as 1.1 for one second, so that its end
    // state is reached. The assertion leaves only this helper when the build failed; the calling
    // test goes on, with the build error in its output.
    void run(const ActionTemplate::Built& b, double seconds) {
        ASSERT_TRUE(b.action) << b.error;
        node->runAction(b.action);
        h.advance(seconds);
    }

    ActionTemplate& t = ActionTemplate::getInstance();
    test::Harness h;
    test::SingletonScope singletons;  // the file paths a case adds end with it
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Node> node;
};

TEST_F(ActionTemplates, ValuesAreConvertedByTheirParameterType) {
    // The four actions run one after another on the same node, so each starts from the state the
    // one before has left.
    run(t.create("right"), 1.1);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(100, 0)));
    // Here the time is the text "0.5", which the float parameter turns into half a second.
    run(t.create("red"), 0.6);
    EXPECT_EQ(node->getColor(), Color3B(255, 0, 0));
    run(t.create("stretch"), 1.1);  // the optional y left out: uniform
    EXPECT_FLOAT_EQ(node->getScaleY(), 2);
    // With y given, the axes part: x stays at 2 while y goes from 2 down to 0.5.
    run(t.create("squash"), 1.1);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
}

TEST_F(ActionTemplates, NamedArgumentsFillHashValues) {
    // An argument goes through the same conversion as a value written in the template, so the text
    // "30,40" becomes a point.
    run(t.create("anywhere", {{"t", Json(0.5)}, {"where", Json("30,40")}}), 0.6);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(30, 40)));
}

TEST_F(ActionTemplates, ArraysBuildNestedAndReferencedTemplatesInOrder) {
    std::vector<std::string> calls;
    // This argument is an action already built, not JSON. It takes the "#extra" place in the array
    // and moves the node to 0,50 in half a second.
    auto extra = t.create("anywhere", {{"t", Json(0.5)}, {"where", Json("0,50")}}).action;
    // The height is read at the moment of the call, so the recorded text also proves that the move
    // to 50 had ended by then.
    std::function<void()> done = [&] { calls.push_back("done at " + std::to_string(static_cast<int>(node->getPositionY()))); };
    // The sequence lasts two seconds: 1 for "right", 0.5 for "red" and 0.5 for the extra move.
    // After the first second "done" must not have run; at 2.2 seconds it has.
    run(t.create("rightThenDone", {{"onDone", done}, {"extra", extra}}), 1.0);
    EXPECT_TRUE(calls.empty());
    h.advance(1.2);
    EXPECT_EQ(calls, std::vector<std::string>{"done at 50"});
    EXPECT_EQ(node->getColor(), Color3B(255, 0, 0));

    // Built but not run: it is enough that "@right" resolves inside a repeating action.
    auto spin = t.create("spin");
    EXPECT_TRUE(spin.action) << spin.error;
}

TEST_F(ActionTemplates, BadTemplatesAndCallsComeBackAsErrorTexts) {
    // A null templates pointer means that the case builds from the templates loaded in SetUp.
    struct Case { const char* templates; const char* build; ActionArguments args; std::string error; };
    const std::vector<Case> cases = {
        {nullptr, "ghost", {}, "The template ghost is not existed!"},
        {nullptr, "anywhere", {{"t", Json(1)}}, "Lack of the named 'where' params in template anywhere"},
        {nullptr, "done", {}, "Lack of the named 'onDone' params in template done"},
        {R"({"seq": {"type": "Sequence", "actions": ["right", "#missing"]}})", "seq", {},
         "Lack of the named 'missing' params in template seq's 2th child!"},
        {R"({"b": {"type": "boxes", "list": ["0,0,1,1"]}})", "b", {},
         "The array of 'rect' is not supported on 1th param of the template b"},
        {R"({"flat": {"type": "Sequence", "actions": "right"}})", "flat", {},
         "The 1th param of the template flat is not an array!"},
        {R"({"dangling": {"type": "forever", "action": "@nowhere"}})", "dangling", {},
         "The ref template 'nowhere' is not existed"},
        {R"({"half": {"type": "move", "time": 1}})", "half", {}, "The template 'half' has no param 'to'"},
        {R"({"loop": {"type": "forever", "action": "@loop"}})", "loop", {}, "The template loop refers to itself"},
    };
    for (const auto& c : cases) {
        // These templates must load without an error, because their faults show up only when they
        // are built. "half" lacks its "to" and "dangling" points at nothing, yet both are accepted
        // here. They stay loaded for the cases after them, so each case uses a name of its own.
        if (c.templates) ASSERT_EQ(t.addTemplates(nlohmann::json::parse(c.templates)), std::nullopt) << c.templates;
        auto b = t.create(c.build, c.args);
        EXPECT_FALSE(b.action) << c.build;
        // Positions in the texts count from one: in "seq" the unfilled "#missing" is the second
        // array entry, hence "2th child".
        EXPECT_EQ(b.error, c.error);
    }
}

TEST_F(ActionTemplates, LoadingReportsTheFirstError) {
    // The define with the unknown type has been in place since SetUp; the error is reported once a
    // template of that type is loaded.
    EXPECT_EQ(t.addTemplates(nlohmann::json::parse(R"({"w": {"type": "weird", "time": 1}})")),
              "The params type 'quaternion' is not supported!");
    EXPECT_EQ(t.addTemplates(nlohmann::json::parse(R"({"u": {"type": "teleport"}})")),
              "The action type 'teleport' is not defined!");
    // A template that was refused is not kept under its name.
    EXPECT_FALSE(t.hasTemplate("u"));
    // A text is accepted for a number only if it reads as one: "0.5" passes in "squash", "soon"
    // does not.
    EXPECT_EQ(t.addTemplates(nlohmann::json::parse(R"({"d": {"type": "delay", "time": "soon"}})")),
              "The template 'd' has a bad value of param 'time'");
}

}  // namespace

TEST_F(ActionTemplates, LoadsDefinitionsAndTemplatesFromFiles) {
    FileUtils::getInstance().addSearchPath(test::fixturesFolder(), true);
    // The two loaders report differently: loadDefines() returns false on failure, while
    // loadTemplates() returns an error text, or nullopt when all went well.
    EXPECT_FALSE(t.loadDefines("actions/none.json"));
    ASSERT_TRUE(t.loadDefines("actions/defines.json"));
    ASSERT_EQ(t.loadTemplates("actions/templates.json"), std::nullopt);
    run(t.create("dim"), 0.6);
    EXPECT_EQ(node->getOpacity(), 100);
}
