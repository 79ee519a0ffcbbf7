// The world chat of the battle tab: the entry into the city connects the chat, a message
// typed into the world panel goes through the local world's chat and shows in the panel
// when it comes back.
#include "RoadFixture.h"

#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "managers/ChatManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace {

// Whether a rich label of the running scene shows the text (the chat's rows are rich
// labels, one node a character).
bool richLabelShows(const platform::NodePtr& node, const std::string& text) {
    if (!node) return false;
    if (auto label = std::dynamic_pointer_cast<RichLabel>(node))
        if (label->getTextStr() && label->getTextStr()->find(text) != std::string::npos) return true;
    for (const auto& child : node->getChildren())
        if (richLabelShows(child, text)) return true;
    return false;
}

TEST_F(Road, TheWorldChatOfTheBattleTab) {
    auto steps = pastTheTutorial();
    // The world panel lets a player speak from level 10.
    steps.push_back({"c98-raised-role", [](RoadFixture& r) { r.raiseTheRole(12); }, false, RoadFixture::kBattleTab});
    steps.push_back({"c98-world-chat", [](RoadFixture& r) {
                         r.until([] { return g_chatManager && g_chatManager->isConnected(); }, "the chat's connection");
                         r.tap("Bt_Chat", 0.4);
                         const std::string said = "Hello, lantern folk";
                         r.typeInto("editbox1", said);
                         r.tap("btnSend", 0.4);
                         // The edit box empties as the message goes, so what shows is the panel's row.
                         r.until([&] {
                                     return !g_chatManager->getMessages(1).empty() &&
                                            richLabelShows(platform::Director::getInstance().getRunningScene(), said);
                                 },
                                 "the message back in the world panel");
                         bool heard = false;
                         for (const std::string& text : r.world.server().chatWorld().received()) {
                             const auto frame = nlohmann::json::parse(text, nullptr, false);
                             heard = heard || (frame.is_object() && frame.value("message", "") == said &&
                                               frame.value("msgType", 0) == ChatManager::kChatMsgTypeWorld);
                         }
                         EXPECT_TRUE(heard) << "the chat world heard no such message";
                         EXPECT_EQ(g_chatManager->getMessages(ChatManager::kChatMsgTypeWorld).back()["message"], said);
                     }, false, RoadFixture::kBattleTab});
    walk(steps);
}

}  // namespace
