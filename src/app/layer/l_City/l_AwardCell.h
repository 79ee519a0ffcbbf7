#pragma once
// "l_City.l_AwardCell": one waiting award of the award centre: where it came from, how
// long ago, what it holds, and the button that claims it. Titles and descriptions the
// server sends come percent-encoded; they are decoded, checked as UTF-8 and shown as
// plain text, and one that is not well-formed gives way to the source's own text.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

namespace platform::ui {
class Text;
}

class l_AwardCell : public c_Base {
public:
    static constexpr const char* NAME = "l_City.l_AwardCell";
    static constexpr int kTextGet = 200206;
    static constexpr int kFirstSource = 1;
    static constexpr int kLastSource = 19;
    static constexpr int kFirstSourceText = 202001;  // title of source 1; its description follows
    static constexpr int kCampNameBase = 101000;
    // Ours: an award whose source the client does not know, and the entry that names an
    // object the tables lack (the line and the refusal).
    static constexpr int kTextUnknownSource = 202039;
    static constexpr int kTextWrongID = 202040;
    static constexpr int kTextWrongIDRefused = 202041;
    static constexpr float kRewardItemWidth = 110;
    static constexpr float kRewardItemHeight = 100;
    // A long title: the points kept clear before the time, its wrapped size, the top its
    // lines hang from (the cell picture's top edge) and its end when there is no time.
    static constexpr float kTitleGap = 12, kWrappedTitleFontSize = 20, kTitleTop = 219, kTitleRight = 515;

    using TakeHandler = std::function<void(int64_t awardID)>;

    void initNode(const platform::Json& entry, TakeHandler onTake);
    void onBtnGet();

    // The title and description of a source with the entry's values; nothing for a
    // source outside 1 to 19.
    static std::optional<std::string> sourceTitle(int64_t awardFrom);
    static std::optional<std::string> sourceDescription(const platform::Json& entry);
    // A server text decoded; nothing when the decoded bytes are not well-formed UTF-8.
    static std::optional<std::string> decodedText(const std::string& encoded);
    static bool isUtf8(const std::string& text);

    // The entry shown; an empty one before initNode.
    const platform::Json& data() const;
    bool hasWrongID() const { return !_errorMsg.empty(); }
    int rewardCount() const { return _rewardCount; }
    const std::string& titleShown() const { return _title; }
    const std::string& descriptionShown() const { return _description; }

private:
    void fitTitle(platform::ui::Text& title, const platform::ui::Text* time);

    std::shared_ptr<platform::Json> _data;
    TakeHandler _handlerTakeAward;
    std::string _errorMsg;
    std::string _title;
    std::string _description;
    int _rewardCount = 0;
};
