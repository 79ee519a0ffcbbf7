/*
 * Fills the popup of the senior draw, reusing the frame, label, button and carousel helpers of
 * l_CallTip. Price and rate come from semicolon-separated configuration lists, indexed by the
 * senior draw count within a cycle of CYCLE draws. init creates the labels and splits the price
 * list, so it must run before setType, which refreshes everything through updateSeniorUI. The
 * current camp selects the pets in the carousel and the explanation shown.
 */
#include "app/layer/l_CallTipTwo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Border/Big.h"
#include "app/components/RichLabel.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

std::string controlText(const char* name) { return g_clientDB ? g_clientDB->getCtrlText(name).value_or("") : ""; }

int64_t seniorCount() {
    return JsonField::wholeOr(g_selfModel ? g_selfModel->getDrawDB() : Json::object(), "seniorCount", 0);
}

// The camps' colours and images.
const platform::Color3B kCampColour[] = {{0, 192, 255}, {255, 0, 72}, {255, 0, 192}};
// Indexed by camp - 1 like the colours above, so both arrays need an entry for each of the camps 1
// to 3.
const char* const kCampImage[] = {"ui/public/public_240.png", "ui/public/public_241.png", "ui/public/public_242.png"};

}  // namespace

// Empty pieces are kept, so a piece's index stays its position in the cycle: "80;;90" gives "80",
// "" and "90". An empty text gives one empty piece, not an empty list.
std::vector<std::string> l_CallTipTwo::stringToTable(const std::string& value, char separator) {
    std::vector<std::string> pieces{""};
    for (char c : value) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

double l_CallTipTwo::nextRate(int64_t count) {
    const auto rates = stringToTable(controlText("draw_senior_drop_rate"), ';');
    // The double remainder keeps the index from 0 to CYCLE - 1 even for a negative count: -1
    // becomes CYCLE - 1, and CYCLE starts again at 0. A position the list lacks, or one without a
    // number, gives 0.
    const size_t i = static_cast<size_t>(((count % CYCLE) + CYCLE) % CYCLE);
    return i < rates.size() ? JsonField::numberFromText(rates[i]).value_or(0) : 0;
}

void l_CallTipTwo::init() {
    initFrame("ProjectNode_1");
    if (auto name = replaceLabel("nameLabel_1", 520, true)) name->setLabelString(texts::get(112047));
    replaceLabel("Text_10", 520, true);
    if (auto left = titledButton("Button_left", 112043)) {
        left->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onClick(0); }));
    }
    if (auto free = getUI("freeLabel")) free->setVisible(false);
    if (auto middle = getUI("Panel_middle")) {
        RichLabel::Params params;
        params.fontSize = 20;
        params.outline = true;
        auto rate = RichLabel::create(params);
        rate->setName("rateLabel");
        middle->addChild(rate, 20);
    }
    _seniorDiamondExpendList = stringToTable(controlText("draw_senior_diamond_expend"), ';');
}

// The time is ignored, as this popup has no free state.
void l_CallTipTwo::setType(int kind, const Json&) {
    centreOnScreen();
    types = kind;
    updateSeniorUI();
}

void l_CallTipTwo::updateSeniorUI() {
    if (auto* border = c_Base::viewOf<c_Border::Big>(getUI("ProjectNode_1").get())) {
        border->setTitle(texts::get(112004));
        border->setTitleColor(UIHelper::getLabelColorByQuality(3));
    }
    const int64_t count = seniorCount();
    if (auto diamonds = part<platform::ui::Text>("diamondLabel"))
        diamonds->setString(std::to_string(g_selfModel ? g_selfModel->getDiamond() : 0));
    if (auto total = part<platform::ui::Text>("totalCount"))
        total->setString(texts::get(112006, count % CYCLE));
    const double rate = nextRate(count);
    if (auto line = part<RichLabel>("rateLabel")) {
        // A rate of 0, which also stands for a missing entry, selects a text without a number.
        line->setLabelString(rate == 0 ? texts::get(112007) : (texts::get(112008, rate)));
        // Centres the line on x = 263: a width of 100 puts it at 213. The size depends on the
        // text, so it is read after the text is set.
        line->setPosition({263 - line->getLabelSize().width / 2, 92});
    }
    const size_t i = static_cast<size_t>(count % CYCLE);
    // A price missing or not a number shows no amount.
    const auto price = i < _seniorDiamondExpendList.size() ? JsonField::wholeFromText(_seniorDiamondExpendList[i])
                                                           : std::nullopt;
    if (auto amount = part<platform::ui::Text>("price_1"))
        amount->setString(price ? " x" + std::to_string(*price) : std::string());
    if (!_isShowPets) showSeniorPreViewPet();
    updateSeniorCamp(_seniorCamp);
}

// Keeps only the pets of the current camp; a row without a camp counts as camp 0. The carousel is
// built once, so a later change of camp does not alter it.
void l_CallTipTwo::showSeniorPreViewPet() {
    _isShowPets = true;
    Json pets = Json::array();
    const Json all = g_clientDB ? g_clientDB->getPreViewPetByTypes(3) : Json::array();
    if (all.is_array())
        for (const auto& row : all)
            if (JsonField::wholeOr(row, "camp", 0) == _seniorCamp) pets.push_back(row);
    buildCarousel(pets, 18);
}

void l_CallTipTwo::updateSeniorCamp(int camp) {
    // Keeps the array indexes below in range: 0 becomes 1 and 7 becomes 3. Only the parameter
    // changes; _seniorCamp is left as it is.
    camp = std::clamp(camp < 1 ? 1 : camp, 1, 3);
    if (auto explain = part<RichLabel>("Text_10_rich"))
        explain->setLabelString(texts::get(112059, std::string(kCampImage[camp - 1]), texts::get(112053),
                                                                     texts::get(112054), texts::get(112055), texts::get(112056)));
    if (auto name = part<platform::ui::Text>("typeNames")) {
        name->setString(texts::get(101000 + camp));
        const auto c = kCampColour[camp - 1];
        name->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
    }
}
