#pragma once
// `constellationCell`: one page of the star chart's page list: the page's icon (its first
// star's image) and name. A press shrinks the icon; a tap calls the click handler with the
// page, unless the list was dragged more than 5 px sideways meanwhile.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class constellationCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/scene/s_ConstellationView/constellationCell.json";
    static constexpr float kWidth = 112;

    explicit constellationCell(int64_t page);
    ~constellationCell() override;
    const char* kind() const override { return "constellationCell"; }

    void setClickHandler(std::function<void(int64_t page)> handler) { _handler = std::move(handler); }
    std::shared_ptr<platform::Node> getImg() const { return _img; }
    std::shared_ptr<platform::Node> getName() const { return _name; }
    int64_t page() const { return _page; }

private:
    void init() override;

    int64_t _page;
    std::shared_ptr<platform::Node> _img, _name;
    std::function<void(int64_t)> _handler;
    float _pressX = 0;
};
