#include "engine/VerticalLabel.h"

#include <gtest/gtest.h>

#include "platform/scene/Label.h"
#include "platform/scene/Node.h"
#include "support/Harness.h"

namespace {

using namespace platform;

TEST(VerticalLabelTest, OneLabelPerCharacterFromTopToBottom) {
    test::Harness harness;
    auto panel = Node::create();
    panel->setContentSize(Size(40, 200));
    panel->addChild(Node::create());  // what the panel already holds stays

    // Two Chinese characters and a "+".
    VerticalLabel::CreateVerticalLabel(panel, "\xE5\xA4\xA7\xE7\x8C\xAB+", 20, Color3B(255, 128, 0),
                                       Color4B(0, 0, 0, 255), 2);

    auto labels = panel->getChildrenOfKind<Label>();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(panel->getChildrenCount(), 4u);
    const char* texts[] = {"\xE5\xA4\xA7", "\xE7\x8C\xAB", "+"};
    for (size_t i = 0; i < labels.size(); ++i) {
        const auto& label = labels[i];
        EXPECT_EQ(label->getString(), texts[i]);
        EXPECT_EQ(label->getFontSize(), 20);
        EXPECT_EQ(label->getTextColor(), Color4B(255, 128, 0, 255));
        EXPECT_EQ(label->getOutlineSize(), 2);
        EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_EQ(label->getPosition(), Vec2(20, 20.0f * static_cast<float>(2 - i)));
    }
}

TEST(VerticalLabelTest, NoOutlineAtWidthZeroAndNothingWithoutAParent) {
    test::Harness harness;
    auto panel = Node::create();
    VerticalLabel::CreateVerticalLabel(panel, "ab", 18, Color3B::white(), Color4B(0, 0, 0, 255), 0);
    auto labels = panel->getChildrenOfKind<Label>();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_FALSE(labels[0]->isOutlined());
    VerticalLabel::CreateVerticalLabel(nullptr, "ab", 18, Color3B::white(), Color4B(0, 0, 0, 255), 0);
    VerticalLabel::CreateVerticalLabel(panel, "", 18, Color3B::white(), Color4B(0, 0, 0, 255), 0);
    EXPECT_EQ(panel->getChildrenCount(), 2u);
}

}  // namespace
