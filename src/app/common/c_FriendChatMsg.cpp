/*
 * Builds one chat bubble whose box and height follow the measured size of its text. init creates
 * the label once, and setData then fills it, measures it and places portrait, box and text from
 * that size. The sender decides the side, so the ownership flag is set before any position is
 * worked out.
 */
#include "app/common/c_FriendChatMsg.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/common/c_friendIcon.h"
#include "app/components/RichLabel.h"
#include "app/tips/chat/ChatEmojiCell.h"
#include "engine/PlayerText.h"
#include "managers/ChatManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

void c_FriendChatMsg::init() {
    ChatEmojiCell::loadSheet();
    RichLabel::Params params;
    params.fontSize = kFontSize;
    params.fontColor = platform::Color3B(0, 0, 0);
    params.dimensions = {kTextWidth, 0};
    params.outline = false;
    _text = RichLabel::create(params);
    _text->setName("lblText");
    if (auto root = node()) root->addChild(_text, 2);
}

void c_FriendChatMsg::setData(const Json& message, const Json&) {
    _own = g_selfModel && JsonField::wholeOr(message, "senderID", 0) == g_selfModel->getRoleID();
    const std::string text = JsonField::shownTextAt(message, "message");
    // The text must be set before getLabelSize is read, since everything below depends on the new
    // size.
    if (_text) _text->setLabelString(g_chatManager ? g_chatManager->convertText(text) : PlayerText::escape(text));
    const platform::Size size = _text ? _text->getLabelSize() : platform::Size();
    _height = std::max(size.height + kBoxExtraHeight, kMinHeight);
    if (auto root = node()) root->setContentSize({kWidth, _height});

    const float portraitX = _own ? kWidth - kEdge : kEdge;
    if (auto icon = part<platform::ui::ImageView>("Img_Icon")) {
        const std::string image = c_friendIcon::headImageOf(JsonField::wholeOr(message, "senderImage", 1));
        icon->ignoreContentAdaptWithSize(false);
        // Without a picture for the sender, the one already in place stays.
        if (!image.empty()) icon->loadTexture(image);
        icon->setContentSize({kPortrait, kPortrait});
        icon->setPosition({portraitX, _height - kPortrait / 2});
    }
    // The box starts beside the portrait; its tail points at it, so the text keeps more
    // room on that side.
    const float boxW = size.width + kBoxExtraWidth, boxH = size.height + kBoxExtraHeight;
    // With a text of 100 by 24, the box is 160 by 34 and inner is 42 + 32 + 4 = 78. A friend's box
    // spans x 78 to 238 with text at 114; an own box spans 192 to 352 with text at 216.
    const float inner = kEdge + kPortrait / 2 + 4;
    const float boxLeft = _own ? kWidth - inner - boxW : inner;
    if (auto box = part<platform::ui::ImageView>("Img_MsgBox")) {
        if (_own) box->loadTexture(kOwnBox);
        box->setScale9Enabled(true);
        // The centred anchor keeps the box in place when the negative scale mirrors it.
        box->setAnchorPoint({0.5f, 0.5f});
        box->setContentSize({boxW, boxH});
        box->setScaleX(_own ? 1.f : -1.f);
        box->setPosition({boxLeft + boxW / 2, _height - boxH / 2});
    }
    if (_text) _text->setPosition({boxLeft + (_own ? 24.f : 36.f), _height - kBoxExtraHeight / 2});
}

std::string c_FriendChatMsg::shownText() const {
    return _text && _text->getTextStr() ? *_text->getTextStr() : std::string();
}
