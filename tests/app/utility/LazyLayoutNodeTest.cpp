// The layout-node helpers of `lazy`, the red point and the text escaping of request URLs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/utility/lazy.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "support/LayoutHelper.h"

namespace {

using platform::Node;
using platform::NodePtr;
using platform::Vec2;

// The fixture layout "ccs/nested/header.json": a 400 x 120 panel holding the text
// "lblName" and the nested badge.
constexpr const char* kHeader = "ccs/nested/header.json";

// The order of the members counts: `layouts` is built from `harness`, so `harness` has to stand
// before it. Members are destroyed in reverse order, so the fixture's hold on `scene` ends first
// and `harness` goes last.
class LazyLayoutNodeTest : public ::testing::Test {
protected:
    void SetUp() override { scene = harness.runScene(); }
    platform::test::Harness harness;
    platform::test::LayoutHelper layouts{harness};
    std::shared_ptr<platform::Scene> scene;
};

TEST_F(LazyLayoutNodeTest, InitWithoutANodeLoadsTheLayoutIntoTheOwner) {
    auto owner = Node::create();
    // The null second argument selects loading: the layout's root becomes a child of `owner` and
    // is also the return value.
    auto root = lazy::initCCSNodeWithJson(owner, nullptr, kHeader);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getName(), "headerRoot");
    EXPECT_EQ(root->getParent(), owner.get());
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(root->getPosition(), Vec2(0, 0));
    // The owner takes over the size of the loaded panel, so code that places the owner can rely on
    // its size straight away.
    EXPECT_EQ(owner->getContentSize(), (platform::Size{400, 120}));

    auto other = Node::create();
    // A layout that cannot be loaded gives null, and the owner must be left without a half-built
    // child.
    EXPECT_EQ(lazy::initCCSNodeWithJson(other, nullptr, "ccs/nested/no_such_layout.json"), nullptr);
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST_F(LazyLayoutNodeTest, InitWithANodeLoadsNothingAndPutsTheOwnerBesideIt) {
    auto layout = platform::ui::LayoutReader::load(kHeader);
    ASSERT_TRUE(layout);
    scene->addChild(layout);
    NodePtr existing = layout->findByName("lblName");
    const Vec2 where = existing->getPosition();
    // Counted before the call, because the owner is expected to become one more direct child of
    // this same parent.
    const size_t childrenBefore = layout->getChildrenCount();

    auto owner = Node::create();
    // The path is passed here too but must be ignored once a node is given. The given node comes
    // back unchanged, with its old parent and position, and the owner becomes its sibling.
    EXPECT_EQ(lazy::initCCSNodeWithJson(owner, existing, kHeader), existing);
    EXPECT_EQ(existing->getParent(), layout.get());
    EXPECT_EQ(existing->getPosition(), where);
    EXPECT_EQ(owner->getParent(), layout.get());
    EXPECT_EQ(owner->getChildrenCount(), 0u);  // nothing loaded into it
    EXPECT_EQ(layout->getChildrenCount(), childrenBefore + 1);
}

TEST_F(LazyLayoutNodeTest, CreateAdoptsANamedNodeOrAddsTheNewObjectToTheRoot) {
    auto layout = platform::ui::LayoutReader::load(kHeader);
    ASSERT_TRUE(layout);
    NodePtr adopted;
    int made = 0;
    // Stands in for a class's own create function. It records the node it was handed and passes it
    // on to initCCSNodeWithJson, so the parent checked below results from both helpers together.
    // `adopted` is overwritten on each call and shows the latest one only.
    auto make = [&](const NodePtr& node) {
        ++made;
        adopted = node;
        auto object = Node::create();
        lazy::initCCSNodeWithJson(object, node, kHeader);
        return object;
    };

    auto named = lazy::createCCSNode(layout, make, "lblName");
    EXPECT_EQ(adopted, layout->findByName("lblName"));
    EXPECT_EQ(named->getParent(), layout.get());  // beside the node it took over

    // A name that is not found is not the same as no name: the factory gets null and the object
    // loads its own layout, hence its one child, but it is attached to nothing. The caller has to
    // notice the missing parent.
    auto missing = lazy::createCCSNode(layout, make, "noSuchChild");
    EXPECT_EQ(adopted, nullptr);  // the class loads its own layout
    EXPECT_EQ(missing->getParent(), nullptr);
    EXPECT_EQ(missing->getChildrenCount(), 1u);

    // With the name left out the factory gets null as well, but this time the object is added to
    // the layout's root.
    auto unnamed = lazy::createCCSNode(layout, make);
    EXPECT_EQ(adopted, nullptr);
    EXPECT_EQ(unnamed->getParent(), layout.get());
    EXPECT_EQ(made, 3);
}

TEST_F(LazyLayoutNodeTest, SeekFindsDeepNodesAndOutlinesOnlyWhenAsked) {
    auto layout = platform::ui::LayoutReader::load(kHeader);
    ASSERT_TRUE(layout);
    // The cast gives null both for a missing node and for one that is no Text, so the assertion
    // after it covers the two cases.
    auto name = std::dynamic_pointer_cast<platform::ui::Text>(lazy::seekCCSNode(layout, "lblName"));
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->isOutlined());
    // Without colour and size arguments the outline is opaque black with size 2. The call at
    // line's end still returns the node it found, so a lookup can be combined with the outlining.
    EXPECT_EQ(lazy::seekCCSNode(layout, "lblName", true), name);
    EXPECT_EQ(name->getOutlineColor(), (platform::Color4B{0, 0, 0, 255}));
    EXPECT_EQ(name->getOutlineSize(), 2);
    // A second outlining replaces the colour and size of the first.
    lazy::seekCCSNode(layout, "lblName", true, {255, 255, 0, 255}, 3);
    EXPECT_EQ(name->getOutlineColor(), (platform::Color4B{255, 255, 0, 255}));
    EXPECT_EQ(name->getOutlineSize(), 3);

    // Asking for an outline on a node that does not exist must end in null as well, with no
    // attempt to outline it.
    EXPECT_EQ(lazy::seekCCSNode(layout, "noSuchNode", true), nullptr);
    EXPECT_EQ(lazy::seekCCSNode(nullptr, "lblName"), nullptr);
}

TEST_F(LazyLayoutNodeTest, AMovedNodeKeepsItsPlaceOnTheScreen) {
    struct Case {
        const char* name;
        Vec2 position;
        float scale;
        float rotation;
    };
    const std::vector<Case> cases = {
        {"offset", {100, 50}, 1, 0},
        {"scaled", {0, 0}, 2, 0},
        {"scaled and offset", {-30, 200}, 0.5f, 0},
        {"rotated", {300, 300}, 1.5f, 90},
    };
    // The same start is moved into each target. Within the scene the node's origin lies at x = 20
    // + 80 * 1.25 = 120 and y = 30 + 40 * 1.25 = 80. Under "offset" its new local position must
    // therefore be (20, 30), and under "scaled" (60, 40).
    for (const Case& c : cases) {
        auto from = Node::create();
        from->setPosition(20, 30);
        from->setScale(1.25f);
        scene->addChild(from);
        auto to = Node::create();
        to->setPosition(c.position);
        to->setScale(c.scale);
        to->setRotation(c.rotation);
        scene->addChild(to);
        auto node = Node::create();
        node->setPosition(80, 40);
        from->addChild(node);
        // Taken while the node still hangs under `from`; after the move this value could no longer
        // be worked out from the node.
        const Vec2 before = node->convertToWorldSpace({0, 0});

        EXPECT_EQ(lazy::nodeChangeParent(node, to), node);
        EXPECT_EQ(node->getParent(), to.get()) << c.name;
        EXPECT_EQ(from->getChildrenCount(), 0u);
        const Vec2 after = node->convertToWorldSpace({0, 0});
        // A tolerance is needed because the position passes through float scaling and rotation in
        // both directions.
        EXPECT_NEAR(after.x, before.x, 0.01) << c.name;
        EXPECT_NEAR(after.y, before.y, 0.01) << c.name;
        // Both parents leave the scene so that the next case starts without the nodes of this one.
        from->removeFromParent();
        to->removeFromParent();
    }
}

TEST_F(LazyLayoutNodeTest, RedPointIsAddedHidden) {
    auto parent = Node::create();
    // The last argument is the local z-order. The dot starts invisible, so whoever adds it must
    // show it when there is something to report.
    auto dot = lazy::addRedPoint(parent, {40, 60}, 5);
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->getParent(), parent.get());
    EXPECT_EQ(dot->getResourceName(), "ui/public/public_551.png");
    EXPECT_EQ(dot->getPosition(), Vec2(40, 60));
    EXPECT_EQ(dot->getLocalZOrder(), 5);
    EXPECT_FALSE(dot->isVisible());
    // Without a z-order argument the dot gets 0.
    EXPECT_EQ(lazy::addRedPoint(parent, {0, 0})->getLocalZOrder(), 0);
}

// ---------------------------------------------------------------- text for URLs

TEST(LazyUriTest, EncodeEscapesAllButLettersDigitsDotsAndDashes) {
    struct Case {
        std::string text, encoded;
    };
    // A blank becomes a plus, and other bytes outside the kept set become a percent sign with two
    // upper-case hex digits: "_" is 0x5F and gives %5F. The last text is built with its length,
    // because a plain literal would end at the zero byte.
    const std::vector<Case> cases = {
        {"a b", "a+b"},
        {"a_b~", "a%5Fb%7E"},
        {"1.5-2", "1.5-2"},
        {"!*'()", "%21%2A%27%28%29"},
        {"\xc3\xa9", "%C3%A9"},                  // a two-byte character, byte by byte
        {"\xe5\x85\xac \xe4\xbc\x9a", "%E5%85%AC+%E4%BC%9A"},
        {"100%+", "100%25%2B"},
        {"", ""},
        {std::string("a\0b", 3), "a%00b"},
    };
    for (const Case& c : cases) EXPECT_EQ(lazy::encodeURI(c.text), c.encoded) << c.text;
}

TEST(LazyUriTest, DecodeTakesWellFormedEscapesOnly) {
    struct Case {
        std::string text, decoded;
    };
    // Hex digits count in either case, and a percent sign without two of them after it stays as it
    // is. In "%%41" the first sign is followed by "%4", so it is kept, and reading goes on at the
    // second one, which gives "A". A plus is not turned into a blank.
    const std::vector<Case> cases = {
        {"a+b", "a+b"},       {"%41%62", "Ab"},       {"%c3%A9", "\xc3\xa9"}, {"100%", "100%"},
        {"%4", "%4"},         {"%zz1", "%zz1"},       {"%4g", "%4g"},         {"%%41", "%A"},
        {"%00x", std::string("\0x", 2)},              {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(lazy::decodeURI(c.text), c.decoded) << c.text;
}

TEST(LazyUriTest, DecodeUndoesEncodeExceptThatBlanksComeBackAsPlus) {
    const std::vector<std::string> texts = {"guild_of~stars", "\xe5\x85\xac\xe4\xbc\x9a!", "50%(off)", "a.b-c",
                                            std::string("\x01\x7f\xff", 3)};
    for (const std::string& text : texts) EXPECT_EQ(lazy::decodeURI(lazy::encodeURI(text)), text) << text;
    // A real plus is encoded as %2B and decodes to a plus too, so after a round trip it can no
    // longer be told from a blank.
    EXPECT_EQ(lazy::decodeURI(lazy::encodeURI("new role name")), "new+role+name");
}

}  // namespace
