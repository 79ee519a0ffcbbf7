#pragma once
// The settings panel (system 2400): the role id and server, and one switch cell per
// setting (music, sound effects, the notice, customer service). The customer-service
// cell is left out when the login's notice data turns it off.
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
}

class SysSetting : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/syssetting.json";
    static constexpr int kSysID = 2400;
    static constexpr float kCellWidth = 485, kCellHeight = 130;

    SysSetting();
    const char* kind() const override { return "SysSetting"; }
    // The fixed table of entries: `cmd`, `key`, `btn` (button image), `caption` (caption image).
    static const platform::Json& entries();
    // The entries the panel lists for this login.
    static std::vector<platform::Json> shownEntries();
    std::shared_ptr<platform::ui::ListView> list() const { return _list; }

private:
    void onEnter() override;
    void fill();

    std::shared_ptr<platform::ui::ListView> _list;
    bool _filled = false;
};
