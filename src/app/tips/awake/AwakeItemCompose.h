#pragma once
// "AwakeItemCompose": walks an awake item's compose tree. Panel 1 shows a composable item
// with its materials (owned / needed), its gold and the compose button; panel 2 shows a
// raw material with the places it is got. The strip at the top is the path from the
// opened item down to the one on show: a material's icon pushes it, a path icon drops
// what lies below it, back leaves a raw material. Taps in the tree within 0.5 s of the
// last are ignored.
//
// A compose with a material short shows a message, without the gold opens the gold's
// obtain-way panel; otherwise the request goes and, on its reply, the materials fly to
// the middle, the compose effect plays and the item is redrawn with its new counts.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"

class AwakeItem;
class c_Icon;

namespace platform::ui {
class ListView;
}

class AwakeItemCompose : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/awake/AwakeItemCompose.json";
    static constexpr float kRowWidth = 150, kRowHeight = 125;
    static constexpr float kStripWidth = 500;
    static constexpr float kTreeGuardSeconds = 0.5f;
    static constexpr const char* kArrow = "ui/awake/Awaken_icon_002.png";
    static constexpr const char* kCurrentMark = "ui/awake/Awaken_icon_001.png";
    static constexpr const char* kEffect = "eft_ui_95";
    static constexpr int kShortText = 105030;
    static constexpr int kComposedText = 105031;

    explicit AwakeItemCompose(std::shared_ptr<AwakeItem> item);
    const char* kind() const override { return "AwakeItemCompose"; }
    static void installOpener();

    // The steps of the tree, as the taps run them (the guard aside).
    void onItemClicked(size_t material);
    void onLvItemClicked(int64_t id);
    void onBackClicked();
    void onComposeClicked();
    void onComposeRsp();

    const std::vector<std::shared_ptr<AwakeItem>>& dataSource() const { return _dataSource; }
    const std::shared_ptr<AwakeItem>& data1() const { return _data1; }
    const std::shared_ptr<AwakeItem>& data2() const { return _data2; }
    size_t materialCount() const { return _iconList.size(); }
    c_Icon* materialIcon(size_t i) const;
    bool showsPanel1() const;

private:
    void updateContent1(const std::shared_ptr<AwakeItem>& item);
    void updateContent2(const std::shared_ptr<AwakeItem>& item);
    void addItem(const std::shared_ptr<AwakeItem>& item);
    void removeItem(size_t position);
    void reposition();
    void setMark(int64_t id);
    void markRow(size_t position, bool current);
    bool guard();

    std::shared_ptr<platform::Node> _content1, _content2;
    std::shared_ptr<platform::ui::ListView> _strip;
    std::vector<std::shared_ptr<AwakeItem>> _dataSource;
    std::shared_ptr<AwakeItem> _data1, _data2;
    std::vector<std::shared_ptr<platform::Node>> _iconList;
};
