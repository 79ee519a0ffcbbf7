#pragma once
// The pirate boss's event log (layout layer/l_Corsair/CorsairReport.json, on
// the tips layer over the boss view): per boss level, rising, the events the
// server recorded, each at its time of day, and a countdown to the end of the
// boss period. Opening asks for the log ("bossRecordEvent"); its reply fills
// the list and starts the countdown, which runs once at once and then every
// second. When it stands at 0 or below the log closes and the boss view is
// refreshed ("getPirateBossData" into its onDataRsp).
//
// A description is the server's text: runs "[fontColor=" six hexadecimal digits
// "]" text
// "[/fontColor]". It is read here strictly and never handed to any markup
// reader: a run whose colour is not six hexadecimal digits, or that is never
// closed, is dropped, and so is everything outside the runs.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/tips/TipBase.h"
#include "app/views/corsair/CorsairBossDelegate.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class CorsairReport : public TipBase {
public:
    static constexpr const char* NAME = "CorsairReport";
    static constexpr const char* kLayout = "ccs/layer/l_Corsair/CorsairReport.json";
    static constexpr int kTextTitle = 122136, kTextCountdown = 122137, kTextBoss = 122041;
    static constexpr float kBlockWidth = 520, kDescriptionWidth = 360, kFontSize = 20, kLineGap = 5;
    static constexpr float kEventGap = 10, kItemGap = 20;

    // One coloured run of a description, its text split into UTF-8 characters.
    struct Run {
        platform::Color3B color;
        std::vector<std::string> characters;
        std::string text() const;
    };
    static std::vector<Run> parseDescription(std::string_view description);
    // The runs laid out at `width`: one label per piece of a line; a run that
    // does not fit goes on on the next line, 5 points lower. Every run but the
    // second is outlined.
    static std::shared_ptr<platform::Node> layoutDescription(const std::vector<Run>& runs, float width);

    explicit CorsairReport(CorsairBossDelegate delegate);
    ~CorsairReport() override;
    const char* kind() const override { return "CorsairReport"; }

    // The log's reply: the blocks, then the countdown.
    void onRecordRsp(const platform::Json& reply);
    // One countdown step: the time left shown and lowered, or at 0 the close.
    void step();

    int64_t lastEndTime() const { return _lastEndTime; }
    bool closing() const { return _closing; }
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    std::shared_ptr<platform::Node> makeBlock(int64_t level, const platform::Json& events) const;

    CorsairBossDelegate _delegate;
    std::shared_ptr<platform::ui::ListView> _list;
    platform::Registration _timer;
    int64_t _lastEndTime = 0;
    bool _closing = false;
};
