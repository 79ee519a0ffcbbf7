#pragma once
// The frame of the hub's list pages: the background, the list backdrop, the header
// (layout ccs/activity/Activity1.json: the activity's title, description, pet picture and
// two time lines) and below it a clipped vertical table of one cell per reward row. Each
// page type says its time titles, how it derives and orders its rows and which cell
// shows one; `updateView` reads the store again and rebuilds the table, whose first
// filling of a page object slides the rows in.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class UITableView;

namespace platform {
class ClippingNode;
}

class ActivityListPage : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr const char* kLayout = "ccs/activity/Activity1.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kBackground = "bg/activity_023.png";
    static constexpr const char* kBackdrop = "ui/activity/activity_024.png";
    // The pet card picture of the entry's `picture_resources`.
    static std::string petPicture(const std::string& name) { return "pet/comCard/" + name + "_c.png"; }
    static constexpr float kWidth = kPageWidth, kHeight = kPageHeight, kListHeight = 411, kTopAt = 410;
    static constexpr float kBackgroundTop = 155, kCellHeight = 180, kPetScale = 0.55f;
    static constexpr float kSlideSeconds = 0.2f, kSlideStep = 0.05f;

    explicit ActivityListPage(platform::Json entry);
    ~ActivityListPage() override;

    // The store read again, the rows derived, sorted and shown.
    void updateView() override;
    // The rows shown, in order, with what the page derived for each.
    const std::vector<platform::Json>& rows() const { return _rows; }
    const std::vector<std::shared_ptr<platform::Node>>& cells() const { return _cells; }
    const std::shared_ptr<UITableView>& table() const { return _table; }

    // The activity's reward rows (none without any), each with `actID` set.
    static std::vector<platform::Json> caseRows(int64_t actID);
    // The pages' background: the region of the picture for the page area, behind all.
    static void addBackground(platform::Node& page, float extra);
    // A page of one panel: the background behind it, and its `panel` (when there is one)
    // raised by half the screen's extra height.
    static void standOnBackground(platform::Node& page, const platform::NodePtr& panel);
    // The looping effect armature `name` of the scene folder, centred in `holder`.
    static void playEffect(const platform::NodePtr& holder, const char* name);
    // Puts the cells in the table, one row of `cellHeight` each; with `slide` they come in
    // from the right one after another, as a page's first rows do.
    static void fillTable(UITableView& table, const std::vector<std::shared_ptr<platform::Node>>& cells, float cellHeight,
                          bool slide);
    // The progress record of the activity (null when it has none).
    static const platform::Json& record(int64_t actID);

protected:
    void init() override;
    virtual int firstTimeTitle() const = 0;
    // 0: the second time line is hidden.
    virtual int secondTimeTitle() const = 0;
    virtual std::vector<platform::Json> dataSource() const = 0;
    virtual std::shared_ptr<platform::Node> makeCell(const platform::Json& row) = 0;
    float extra() const { return _extra; }
    // The rows in the order of `key` (compared as a whole; equal keys keep their order).
    template <class Key>
    static void orderBy(std::vector<platform::Json>& rows, Key key) {
        std::stable_sort(rows.begin(), rows.end(), [&key](const platform::Json& a, const platform::Json& b) { return key(a) < key(b); });
    }
    // The number under `key` of a progress map (0 when absent).
    static int64_t countIn(const platform::Json& map, const std::string& key);

private:
    void addFrame();

    float _extra = 0;
    bool _filled = false;
    std::vector<platform::Json> _rows;
    std::vector<std::shared_ptr<platform::Node>> _cells;
    std::shared_ptr<platform::ClippingNode> _clip;
    std::shared_ptr<UITableView> _table;
};
