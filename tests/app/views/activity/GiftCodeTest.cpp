// The hub's gift-code page against the sample world: what a typed code becomes before it
// is sent, the web promotion's codes opening their own dialog, the usual reward dialog of
// other codes, and each refusal of the world floating its text with the code kept.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/common/c_Icon.h"
#include "app/tips/GiftCodeTips.h"
#include "app/tips/STipGetReward.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/GiftCode.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "platform/ui/EditBox.h"

namespace {

using platform::Json;

constexpr int64_t kAct = 101;
constexpr int64_t kGold = 43001;
constexpr int64_t kWebReward = 48005;  // Control spread_web_reward_id

class GiftCodeTest : public ViewWorldFixture {
protected:
    GiftCodeTest() : ViewWorldFixture([](Json&) {}, {&g_activityManager}) {
        _page = platform::ui::create<GiftCode>(Json{{"activity", kAct}, {"tp", GiftCode::kType}});
        platform::Director::getInstance().getRunningScene()->addChild(_page);
        _page->updateView();
        harness().advance(0.5);
    }
    ~GiftCodeTest() override { _page->removeFromParent(); }

    // Types `code` into the field and taps the redeem button; the world's answer settles.
    void redeem(const std::string& code) {
        _page->field()->setText(code);
        ASSERT_TRUE(harness().tap(*_page->part("btnOK")));
        ASSERT_TRUE(world.settle());
        harness().advance(0.5);
    }
    std::string typed() const { return _page->field()->getText(); }
    bool floats(const std::string& text) const {
        for (const auto& shown : floatingTexts())
            if (shown == text) return true;
        return false;
    }
    void closeTips() {
        if (auto layer = g_sceneManager->getTipsLayer()) layer->removeAllChildren();
        harness().advance(1);
    }

    std::shared_ptr<GiftCode> _page;
};

TEST_F(GiftCodeTest, ACodeIsSentTrimmedAndOtherwiseAsTyped) {
    // Blanks alone are no code: nothing goes to the world.
    for (const char* blank : {"", "   ", " \t "}) {
        redeem(blank);
        EXPECT_TRUE(floats(texts::get(GiftCode::kTextEmpty))) << "[" << blank << "]";
        EXPECT_EQ(received("useGiftCode"), 0u) << "[" << blank << "]";
        closeTips();
    }
    // The blanks around go, the inner ones stay; the world decides what a code may hold,
    // and a code with the query's own marks reaches it byte for byte.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" ab c ", "ab c"}, {"a&b=c", "a&b=c"}, {"x=1&y=%20+z", "x=1&y=%20+z"}};
    for (const auto& [typedCode, sent] : cases) {
        SCOPED_TRACE(typedCode);
        redeem(typedCode);
        auto request = world.server().lastRequest("useGiftCode");
        ASSERT_TRUE(request);
        const Json params = Json::parse(request->paramsText, nullptr, false);
        EXPECT_EQ(params["giftCode"], sent);
        // None of them is a code of the world: refused, the text stays to be corrected.
        EXPECT_TRUE(floats(texts::get(203332))) << "activity_giftcode_format";
        EXPECT_EQ(typed(), typedCode);
        closeTips();
    }
}

TEST_F(GiftCodeTest, TheWebPromotionsRewardOpensTheGiftCodeDialogWithTheFirstDrop) {
    const int64_t gold = g_selfModel->getGold();
    const int64_t held = g_itemManager->getItem(kWebReward)->getCount();
    redeem("webpack");  // gold first, then the promotion's reward
    EXPECT_EQ(g_selfModel->getGold(), gold + 5000);
    EXPECT_EQ(g_itemManager->getItem(kWebReward)->getCount(), held + 1);
    EXPECT_FALSE(tipOf<STipGetReward>()) << "no reward dialog beside the gift-code dialog";
    auto dialog = tipOf<GiftCodeTips>();
    ASSERT_TRUE(dialog);
    auto icon = c_Base::viewOf<c_Icon>(dialog->part("icon").get());
    ASSERT_TRUE(icon);
    ASSERT_TRUE(icon->getData() && icon->getData()->getBase());
    EXPECT_EQ(icon->getData()->getBase()->value("ID", 0), kGold) << "the first drop, whatever it is";
    EXPECT_EQ(textOf(dialog->part("lblTitle")), texts::get(145006));
    EXPECT_EQ(typed(), "") << "a redeemed code leaves the field";
}

TEST_F(GiftCodeTest, AnyOtherCodeShowsTheRewardDialog) {
    const int64_t gold = g_selfModel->getGold();
    redeem("WELCOME");
    EXPECT_EQ(g_selfModel->getGold(), gold + 10000);
    EXPECT_TRUE(tipOf<STipGetReward>());
    EXPECT_FALSE(tipOf<GiftCodeTips>());
    EXPECT_EQ(typed(), "");
}

TEST_F(GiftCodeTest, EachRefusalFloatsItsTextAndKeepsTheCode) {
    redeem("WEBGIFT");
    closeTips();
    const std::vector<std::pair<const char*, int>> cases = {
        {"NOSUCHCODE", 203333}, {"PAUSED", 203334},   {"PARTNER", 203412},   {"SPRING2020", 203413},
        {"WEBPACK", 203414},    {"IOSGIFT", 203415},  {"DROIDGIFT", 203416}, {"EMPTYPACK", 203417},
        {"ab", 203332}};
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        const int64_t gold = g_selfModel->getGold();
        redeem(code);
        EXPECT_TRUE(floats(texts::get(text)));
        EXPECT_EQ(typed(), code);
        EXPECT_EQ(g_selfModel->getGold(), gold);
        EXPECT_FALSE(tipOf<STipGetReward>());
        closeTips();
    }
}

TEST_F(GiftCodeTest, TheFieldEmptiesWhenThePageComesAndGoes) {
    _page->field()->setText("HALFTYPED");
    _page->onDisappear();
    EXPECT_EQ(typed(), "");
    _page->field()->setText("HALFTYPED");
    _page->updateView();
    EXPECT_EQ(typed(), "");
    // The keyboard's send key is no redemption.
    _page->field()->setText("WELCOME");
    _page->field()->attachWithIME();
    _page->field()->insertText("\n");
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("useGiftCode"), 0u);
}

}  // namespace
