// The private chat from the battle tab: the world panel's whisper button opens the dialog
// over the idle battle (no friend yet: an empty list and nothing selected), its own close
// button slides it away, and the battle tab is as it was.
#include "RoadFixture.h"

#include "app/tips/chat/ChatDialog.h"
#include "managers/TipManager.h"

namespace {

std::shared_ptr<ChatDialog> chatDialog() {
    auto tips = g_tipManager ? g_tipManager->getTipsLayer() : nullptr;
    auto holder = tips ? tips->getChildByTag(TipManager::CHAT_LAYER_TAG) : nullptr;
    return holder ? std::dynamic_pointer_cast<ChatDialog>(holder->getChildByName(TipManager::CHAT_NAME)) : nullptr;
}

TEST_F(Road, ThePrivateChatFromTheBattleTabsWhisperButtonAndBack) {
    auto steps = pastTheTutorial();
    RoadFixture::dialogSteps(steps, "c100-private-chat", [](RoadFixture& r) {
        r.tap("Bt_PrivateChat", 1);
        auto dialog = chatDialog();
        ASSERT_TRUE(dialog) << "the whisper button opened no private chat";
        EXPECT_FLOAT_EQ(dialog->getPositionX(), 0) << "the dialog has not slid in";
        EXPECT_TRUE(dialog->friendCells().empty()) << "a new role has no friends";
        EXPECT_EQ(dialog->selectedID(), 0);
    });
    steps.push_back({"c100-private-chat-closed", [](RoadFixture& r) {
                         EXPECT_FALSE(chatDialog()) << "the private chat is still open";
                         EXPECT_FALSE(g_tipManager->getTipsLayer()->getChildByTag(TipManager::CHAT_LAYER_TAG));
                         r.wait(0.5);
                     }, true, RoadFixture::kBattleTab});
    walk(steps);
}

}  // namespace
