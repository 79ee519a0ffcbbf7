/*
 * Registers an opener at static initialisation so the dialog can be opened by name, then fills it
 * once in the constructor from two texts and the text table, with no refresh afterwards.
 */
#include "app/views/activity/FriendRecommandTip.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/common/c_Border/Big.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

using platform::Json;

namespace {

const bool registered = [] {
    TipManager::setOpener(FriendRecommandTip::NAME, [](const TipManager::TipArgs& args) {
        return std::make_shared<FriendRecommandTip>(platform::JsonField::shownText(args.arg("a")),
                                                    platform::JsonField::shownText(args.arg("b")));
    });
    return true;
}();

// The dialog's fixed lines and their texts.
constexpr std::pair<const char*, int> kLines[] = {
    {"Text_41", 137019},  {"Text_44", 137020},     {"Text_18", 137021},     {"Text_18_0", 137022},
    {"Text_18_1", 137023}, {"Text_18_2", 137024},  {"Text_18_3", 137025},   {"Text_18_3_0", 137026},
    {"Text_18_3_1", 137027}, {"Text_1", FriendRecommandTip::kTextShare}};

}  // namespace

FriendRecommandTip::FriendRecommandTip(const std::string& code, const std::string& platform) {
    // Without the layout there are no parts to dress or fill, so the constructor stops with a bare
    // dialog.
    if (!loadContent(kLayout)) return;
    c_Border::Big::dress(part("ProjectNode"), texts::get(kTextTitle), [this] { hide(); });
    // The two texts share one label: code "K7" and platform "S1" show as "K7,S1." with the full
    // stop.
    setText("Text_39", code + "," + platform + ".");
    for (const auto& [name, text] : kLines) setText(name, texts::get(text));
    onClick("Button_5", [] {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNotOpen));
    });
}
