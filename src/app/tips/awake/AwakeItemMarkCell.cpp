#include "app/tips/awake/AwakeItemMarkCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "data/AwakeItem.h"
#include "managers/AwakeItemManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

AwakeItemMarkCell::AwakeItemMarkCell(std::function<void(int64_t)> onDelete, int64_t id, int position) : _id(id) {
    setName("AwakeItemMarkCell");
    setTag(position);
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    _root->setAnchorPoint({0, 0});
    _root->setPosition({0, 0});
    addChild(_root);
    auto item = g_awakeItemManager ? g_awakeItemManager->getItem(id) : std::make_shared<AwakeItem>(id);
    if (auto node = part("icon")) {
        c_Base::createNodeFromNode_ccs(node, "c_Icon");
        if (auto* icon = c_Base::viewOf<c_Icon>(node.get())) {
            icon->setItem(item, c_Icon::ShowOnlyNameRight);
            icon->setIconTouchEnabled(false);
        }
    }
    if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(part("lblNum")))
        l->setString(texts::get(kOwnedText) + "：" + std::to_string(item->getCount()));
    if (auto b = std::dynamic_pointer_cast<platform::ui::Button>(part("btnDelete"))) {
        b->setTitleText(texts::get(kDeleteText));
        b->addClickEventListener([onDelete = std::move(onDelete), id](platform::ui::Widget*) {
            if (onDelete) onDelete(id);
        });
    }
}

platform::NodePtr AwakeItemMarkCell::part(const std::string& name) const { return _root ? _root->findByName(name) : nullptr; }
