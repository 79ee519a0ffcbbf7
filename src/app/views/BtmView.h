#pragma once
// The city's footer: six buttons to the main views, each with its selection mark and red
// point, and the marquee that runs the system broadcasts one at a time across the main
// view. It lives across view changes while the views keep a footer.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/CityFrame.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/Screen.h"

namespace platform {
class Label;
namespace ui {
class Button;
}  // namespace ui
}  // namespace platform

class BtmView : public platform::ui::Screen<CityFrame> {
public:
    static constexpr const char* kLayout = "ccs/btm.json";
    static constexpr const char* kMarqueeBg = "ui/public/public_119.png";
    static constexpr float kMarqueeWidth = 500;
    static constexpr float kMarqueeHeight = 71;
    static constexpr float kMarqueeTop = 300;
    static constexpr int kMarqueeZOrder = 50;
    static constexpr float kMarqueeSpeed = 100;
    static constexpr int kMainViewID = 100;
    static constexpr float kSlide = 120;
    static constexpr float kSlideSeconds = 0.5f;

    const char* kind() const override { return "BtmView"; }

    void onClick(int64_t systemID);
    void updateRedPoint(std::optional<int64_t> systemID) override;
    BtmView& moveType(const std::string& style);
    void onChangeView(const platform::Json& event);
    void onMessage(const platform::Json& event);
    // A whisper request: the open private chat turns to the event's player (`data`), or
    // the private chat opens on that player.
    void onChatWhisperClicked(const platform::Json& event);
    void onReadStauts();
    void onShowChatButton(const platform::Json& event);

    // The draggable chat button, with the unread mark of the chat; it slides in from the
    // right, and a release within kChatTapRange of its touch start opens the private chat.
    // Nothing in the city places it.
    static constexpr const char* kChatImage = "ui/chat/Chat_bt_06.png";
    static constexpr int kChatZOrder = 50;
    static constexpr float kChatSlide = 200;
    static constexpr float kChatSlideDelay = 0.3f;
    static constexpr float kChatSlideSeconds = 0.2f;
    static constexpr float kChatTapRange = 10;
    std::shared_ptr<platform::Node> createChatButton();
    void onChatTouch(int touchEvent);
    std::shared_ptr<platform::Node> chatButton() const { return _chat; }
    std::shared_ptr<platform::Node> chatRedPoint() const { return _chatRedPoint; }

    void onEnter() override;
    void onExit() override;

    std::shared_ptr<platform::ui::Button> button(int place) const;
    std::shared_ptr<platform::Node> selection(int place) const;
    std::shared_ptr<platform::Node> redPoint(int place) const;
    std::shared_ptr<platform::Node> marquee() const { return _marquee; }
    std::shared_ptr<platform::Label> marqueeLabel() const { return _marqueeLabel; }
    bool isBroadcasting() const { return _broadcasting; }

private:
    void init() override;
    void buildMarquee();
    void showNextBroadcast();
    void registerGuide();
    void updateChatRedPoint();

    std::vector<std::shared_ptr<platform::ui::Button>> _buttons;
    std::vector<std::shared_ptr<platform::Node>> _selections;
    std::vector<std::shared_ptr<platform::Node>> _redPoints;
    std::shared_ptr<platform::Node> _selected;
    std::shared_ptr<platform::Node> _marquee;
    std::shared_ptr<platform::Label> _marqueeLabel;
    std::shared_ptr<platform::Node> _chat;
    std::shared_ptr<platform::Node> _chatRedPoint;
    bool _broadcasting = false;
};
