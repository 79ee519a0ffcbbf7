#pragma once
// "AwakeItemPreview": the coming awakening steps of a pet (at most five rows), each with
// the awake items its next step needs and the owned counts. A compose while it is open
// redraws the counts and keeps the scroll position.
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
}

class AwakeItemPreview : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/awake/AwakeItemPreview.json";
    static constexpr int kTitleText = 105005, kCloseText = 101126;
    static constexpr float kRowGap = 10;

    explicit AwakeItemPreview(const platform::Json& rows);
    ~AwakeItemPreview() override;
    const char* kind() const override { return "AwakeItemPreview"; }
    static void installOpener();

    void onEnter() override;
    size_t rowCount() const;
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    void rebuild();

    std::unique_ptr<platform::Json> _rows;
    std::shared_ptr<platform::ui::ListView> _list;
};
