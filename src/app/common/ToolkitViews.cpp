// The view classes of the toolkit's own layouts, registered by their layout names. A
// table rather than self-registering files: a class in a static library that nothing
// names would not be linked, and its layout would then have no class.
#include "app/common/ToolkitViews.h"

#include "app/battlelook/c_BattleCard.h"
#include "app/common/PetIcon.h"
#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/common/c_Border/Middle.h"
#include "app/common/c_Border/Small.h"
#include "app/common/c_Border/Tiny.h"
#include "app/common/c_Border/TinyMicro.h"
#include "app/common/c_ClickContinue.h"
#include "app/common/c_FragmentInfo.h"
#include "app/common/c_HandBookBg.h"
#include "app/common/c_HandBook_Btn.h"
#include "app/common/c_HandBook_Plan.h"
#include "app/common/c_HandIcon.h"
#include "app/common/c_Icon.h"
#include "app/common/c_MiddleBorder.h"
#include "app/common/c_SettingBorder.h"
#include "app/common/c_RewardItem.h"
#include "app/common/c_SpriteChoose.h"
#include "app/common/c_SelectBox.h"
#include "app/common/c_PetCamp.h"
#include "app/common/c_PetCard.h"
#include "app/common/c_TeamIcon.h"
#include "app/common/c_callTipPet.h"
#include "app/common/c_drawCoin.h"
#include "app/common/c_nameTitle.h"
#include "app/common/c_nextRandom.h"
#include "app/layer/l_CallTip.h"
#include "app/layer/l_CallTipTwo.h"
#include "app/layer/l_campCycle.h"
#include "app/common/c_petTypes.h"
#include "app/common/c_TopItemListView.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/layer/l_EquipSuitCell.h"
#include "app/layer/l_FragmentInfo.h"
#include "app/layer/l_HandBookIconBg.h"
#include "app/layer/l_HandBookLayer.h"
#include "app/layer/l_ItemDetailed.h"
#include "app/layer/l_ItemInfoCell.h"
#include "app/layer/l_PetFateInfo.h"
#include "app/layer/l_UnionSkillsInfo.h"
#include "app/layer/l_ObtainCell.h"
#include "app/layer/l_itemDetaileCell.h"
#include "app/layer/l_ObtainWay.h"
#include "app/layer/l_TeamLayerIcon.h"
#include "app/layer/l_City/awardCenter.h"
#include "app/layer/l_City/c_SystemIcon.h"
#include "app/layer/l_City/l_AwardCell.h"
#include "app/layer/l_City/moreSystem.h"
#include "app/common/c_AwakeItem.h"
#include "app/common/c_AwakeMark.h"
#include "app/common/c_GuildIcon.h"
#include "app/layer/l_Awake/HandBook.h"
#include "app/layer/l_Awake/HandBookCell.h"
#include "app/common/c_GuildBox.h"
#include "app/common/c_GuildAwardIcon.h"
#include "app/common/c_FriendChatMsg.h"
#include "app/common/c_friendIcon.h"
#include "app/common/c_FloatWord.h"
#include "app/layer/l_Daily/DailyReward.h"

// Each line ties a layout name to the C++ class that stands behind it. The compiler checks the
// class but not the string, so a misspelt name still builds and the layout it was meant for gets
// no class. To add a view, include its header above and add a line here; the include is needed
// because the template must see the full class. The lines run unconditionally, and none uses the
// result of another.
void registerToolkitViews() {
    // The registered name is given apart from the type: the nested class c_Border::Big is known to
    // layouts as "c_Border.Big", with a dot. The other sizes follow the same pattern.
    c_Base::ccsClass<c_Border::Big>("c_Border.Big");
    c_Base::ccsClass<c_Border::Middle>("c_Border.Middle");
    c_Base::ccsClass<c_Border::Small>("c_Border.Small");
    c_Base::ccsClass<c_Border::Tiny>("c_Border.Tiny");
    c_Base::ccsClass<c_Border::TinyMicro>("c_Border.TinyMicro");
    // This is a different class from c_Border::Middle above, and the two names must not be
    // swapped.
    c_Base::ccsClass<c_MiddleBorder>("c_MiddleBorder");
    c_Base::ccsClass<c_SettingBorder>("c_SettingBorder");
    c_Base::ccsClass<c_ClickContinue>("c_ClickContinue");
    c_Base::ccsClass<c_Icon>("c_Icon");
    c_Base::ccsClass<c_BattleCard>("c_BattleCard");
    c_Base::ccsClass<c_SelectBox>("c_SelectBox");
    c_Base::ccsClass<c_RewardItem>("c_RewardItem");
    c_Base::ccsClass<c_SpriteChoose>("c_SpriteChoose");
    // Where a class carries a NAME constant, that is passed instead of a literal, so a change of
    // the name in the class reaches this table by itself. For the lines with a literal, the string
    // here has to be edited by hand.
    c_Base::ccsClass<c_FloatWord>(c_FloatWord::NAME);
    c_Base::ccsClass<DailyReward>(DailyReward::NAME);
    c_Base::ccsClass<c_TeamIcon>("c_TeamIcon");
    c_Base::ccsClass<c_TopItemListView>("c_TopItemListView");
    c_Base::ccsClass<c_PetCard>("c_PetCard");
    c_Base::ccsClass<c_PetCamp>("c_PetCamp");
    // The small p belongs to the name, unlike in c_PetCard and c_PetCamp, so copy the spelling of
    // the class when editing these lines.
    c_Base::ccsClass<c_petTypes>("c_petTypes");
    c_Base::ccsClass<c_drawCoin>(c_drawCoin::NAME);
    c_Base::ccsClass<c_callTipPet>(c_callTipPet::NAME);
    c_Base::ccsClass<c_nameTitle>(c_nameTitle::NAME);
    c_Base::ccsClass<c_nextRandom>(c_nextRandom::NAME);
    c_Base::ccsClass<c_friendIcon>(c_friendIcon::NAME);
    c_Base::ccsClass<c_FriendChatMsg>(c_FriendChatMsg::NAME);
    c_Base::ccsClass<l_CallTip>(l_CallTip::NAME);
    c_Base::ccsClass<l_CallTipTwo>(l_CallTipTwo::NAME);
    c_Base::ccsClass<l_campCycle>(l_campCycle::NAME);
    c_Base::ccsClass<c_HandBookBg>("c_HandBookBg");
    c_Base::ccsClass<c_HandBook_Btn>("c_HandBook_Btn");
    c_Base::ccsClass<c_HandBook_Plan>("c_HandBook_Plan");
    c_Base::ccsClass<c_HandIcon>("c_HandIcon");
    // This entry goes through registerClass because its name, "AllyIcon", is not that of its
    // class, PetIcon; a search of the layouts for "PetIcon" would miss it. The group "common" is
    // passed explicitly. The factory makes a new icon on each call and captures nothing, so it can
    // be kept after this function has returned.
    c_Base::registerClass("common", "AllyIcon", [] { return std::make_shared<PetIcon>(); });
    c_Base::ccsClass<l_HandBookLayer>("l_HandBookLayer");
    c_Base::ccsClass<l_HandBookIconBg>("l_HandBookIconBg");
    c_Base::ccsClass<c_FragmentInfo>("c_FragmentInfo");
    c_Base::ccsClass<l_DetailedInfo>("l_DetailedInfo");
    c_Base::ccsClass<l_FragmentInfo>("l_FragmentInfo");
    c_Base::ccsClass<l_ItemDetailed>("l_ItemDetailed");
    // The spelling is that of the class itself and differs from l_ItemDetailed in more than the
    // ending, so the string must not be tidied up on its own.
    c_Base::ccsClass<l_itemDetaileCell>("l_itemDetaileCell");
    c_Base::ccsClass<l_EquipSuitCell>("l_EquipSuitCell");
    c_Base::ccsClass<l_PetFateInfo>("l_PetFateInfo");
    c_Base::ccsClass<l_ItemInfoCell>("l_ItemInfoCell");
    c_Base::ccsClass<l_UnionSkillsInfo>("l_UnionSkillsInfo");
    c_Base::ccsClass<l_ObtainCell>("l_ObtainCell");
    c_Base::ccsClass<l_ObtainWay>("l_ObtainWay");
    c_Base::ccsClass<l_TeamLayerIcon>("l_TeamLayerIcon");
    c_Base::ccsClass<awardCenter>(awardCenter::NAME);
    c_Base::ccsClass<l_AwardCell>(l_AwardCell::NAME);
    c_Base::ccsClass<moreSystem>(moreSystem::NAME);
    c_Base::ccsClass<c_SystemIcon>(c_SystemIcon::NAME);
    c_Base::ccsClass<c_AwakeItem>("c_AwakeItem");
    c_Base::ccsClass<c_AwakeMark>("c_AwakeMark");
    // HandBook and HandBookCell come from the l_Awake folder and are separate classes from the
    // c_HandBook and l_HandBook ones registered above. Their layout names are whatever their NAME
    // constants hold, so look there when matching a layout to its class.
    c_Base::ccsClass<HandBook>(HandBook::NAME);
    c_Base::ccsClass<HandBookCell>(HandBookCell::NAME);
    c_Base::ccsClass<c_GuildIcon>("c_GuildIcon");
    c_Base::ccsClass<c_GuildBox>(c_GuildBox::NAME);
    c_Base::ccsClass<c_GuildAwardIcon>(c_GuildAwardIcon::NAME);
}
