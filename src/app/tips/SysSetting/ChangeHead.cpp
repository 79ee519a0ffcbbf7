/*
 * Fills a list with two headed groups of faces and sends the chosen one to the server. The
 * constructor gathers the config rows, and addRows cuts them into list items of FaceCells that all
 * report to onFaceClick. A locked face only brings up a message. For an unlocked one the picker
 * stays open until the server answers with success, and only then do the player's model and the
 * listeners hear of the change.
 */
#include "app/tips/SysSetting/ChangeHead.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/tips/SysSetting/FaceCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "engine/Context.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::ui::LayoutReader;

namespace {

// Reads `ID`, then `id`, then settles for 0, so rows with either spelling can be sorted and sent.
int64_t rowID(const Json& row) {
    return platform::JsonField::wholeOr(row, "ID", platform::JsonField::wholeOr(row, "id", 0));
}
}  // namespace

std::vector<Json> ChangeHead::freeFaces() {
    std::vector<Json> faces;
    if (!g_clientDB) return faces;
    g_clientDB->getFaceConfig().forEachRow([&](const Json& row) {
        // A row that does not state `unlock` counts as 1 and is left out.
        if (platform::JsonField::wholeOr(row, "unlock", 1) == 0) faces.push_back(row);
    });
    // Rows with equal IDs keep their table order.
    std::stable_sort(faces.begin(), faces.end(), [](const Json& a, const Json& b) { return rowID(a) < rowID(b); });
    return faces;
}

std::vector<Json> ChangeHead::petFaces() {
    std::vector<Json> faces;
    if (!g_clientDB) return faces;
    // Walking the id range instead of the table gives ascending order without a sort, and ids that
    // have no row are skipped.
    for (int64_t id = kFirstPet; id <= kLastPet; ++id)
        if (const Json* row = g_clientDB->table("pet").findById(ConfigKey(id))) faces.push_back(*row);
    return faces;
}

ChangeHead::ChangeHead() {
    auto root = loadContent(kLayout);
    if (!root) return;
    setText("lblTitle", texts::get(203531));
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener([this](platform::ui::Widget*) { this->close(); });
    _list = part<platform::ui::ListView>("ListView");
    if (!_list) return;
    addHeader(101041);
    addRows(freeFaces());
    addHeader(101042);
    addRows(petFaces());
}

void ChangeHead::addHeader(int textID) {
    auto header = platform::ui::ImageView::create(kHeaderImage);
    header->setContentSize({kPerRow * kCellWidth, 60});
    auto label = platform::Label::createWithSystemFont(texts::get(textID), "Arial-BoldMT", 30);
    label->setTextColor({255, 255, 255, 255});
    label->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
    label->setPosition({header->getContentSize().width / 2, header->getContentSize().height / 2});
    header->addChild(label);
    _list->pushBackCustomItem(header);
}

void ChangeHead::addRows(const std::vector<Json>& rows) {
    auto click = [this](const Json& row, bool unlocked) { onFaceClick(row, unlocked); };
    // Six rows make two items: first is 0 and then 4, and the second item holds two cells at its
    // left.
    for (size_t first = 0; first < rows.size(); first += kPerRow) {
        auto item = platform::ui::Layout::create();
        item->setContentSize({kPerRow * kCellWidth, kRowHeight});
        for (size_t column = 1; column <= kPerRow && first + column - 1 < rows.size(); ++column) {
            auto cell = FaceCell::create(rows[first + column - 1], click);
            // Each face stands in the middle of its column and of its row, so its frame keeps
            // clear of the list's edges, of the header below and of the list's end.
            cell->setAnchorPoint({0.5f, 0.5f});
            // Columns count from 1, so the centres run from 123 * 0.5 = 61.5 to 123 * 3.5 = 430.5
            // across an item 492 wide.
            cell->setPosition({kCellWidth * (static_cast<float>(column) - 0.5f), kRowHeight / 2});
            item->addChild(cell);
        }
        _list->pushBackCustomItem(item);
    }
}

void ChangeHead::onFaceClick(const Json& row, bool unlocked) {
    if (!unlocked) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(101043));
        return;
    }
    if (!g_svrManager) return;
    // The handler uses the picker, which btnClose can remove before the reply arrives, hence
    // whileAlive around it.
    g_svrManager->s_httpRequest(
        "ModifyRoleFace",
        whileAlive([this](const Json& face, const std::string& code) {
            if (code != "success") return;
            // The model is set before the event goes out, so a listener that reads it finds the
            // new face.
            if (g_selfModel) g_selfModel->setFaceID(face);
            if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::FACE}});
            close();
        }),
        Json{{"face", rowID(row)}});
}

void ChangeHead::close() {
    // At once, without the closing animation.
    auto self = shared_from_this();
    // Removal may drop the last outside reference to the picker, so self keeps it alive until this
    // method returns.
    removeFromParent();
}
