#include "input/actions/gameactionbrowsefield.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactionchangetrackedquestflags.h"
#include "input/actions/gameactionchatchannelmoderation.h"
#include "input/actions/gameactionconfigureshowoffsocket.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactiondepotsearchretrieve.h"
#include "input/actions/gameactionexaltationforge.h"
#include "input/actions/gameactionignorename.h"
#include "input/actions/gameactionlook.h"
#include "input/actions/gameactionlootcontainer.h"
#include "input/actions/gameactionmount.h"
#include "input/actions/gameactionmoveup.h"
#include "input/actions/gameactionopen.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionplayertradeitem.h"
#include "input/actions/gameactionpreysystem.h"
#include "input/actions/gameactionreportbug.h"
#include "input/actions/gameactionreportcharacter.h"
#include "input/actions/gameactionrequestresourcebalance.h"
#include "input/actions/gameactionrotate.h"
#include "input/actions/gameactionsavetofile.h"
#include "input/actions/gameactionsendchatmessage.h"
#include "input/actions/gameactionsetplayeroutfit.h"
#include "input/actions/gameactionshowlenshelp.h"
#include "input/actions/gameactionstash.h"
#include "input/actions/gameactionstashdialogs.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactionthankyou.h"
#include "input/actions/gameactiontutorialhints.h"
#include "input/actions/gameactionvipupdate.h"
#include "input/actions/gameactionuseoncreature.h"
#include "input/actions/gameactionvip.h"
#include "input/actions/gameactionvipgroup.h"
#include "input/actions/gameactionwrap.h"
#include "input/actions/objectapperancetypegameactioncontext.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace norva::test
{
namespace
{

namespace in = norva::input;
using norva::worldmap::TWorldMapCoordinate;

struct TTypeCase
{
    std::shared_ptr<in::IGameAction> action;
    int32_t type;
};

// Each class answers with the number under which the catalogue lists it; the numbers are written
// out here so that a wrong constant cannot hide behind itself.
TEST(GameActionCatalogue, EachClassCarriesItsCatalogueNumber)
{
    const auto Object = std::make_shared<in::TObjectApperanceTypeGameActionContext>(100);
    const std::vector<TTypeCase> Cases = {
        {std::make_shared<in::TGameActionLook>(nullptr, Object), 9},
        {std::make_shared<in::TGameActionWrap>(nullptr, Object), 20},
        {std::make_shared<in::TGameActionUnwrap>(nullptr, Object), 21},
        {std::make_shared<in::TGameActionRotate>(nullptr, Object), 22},
        {std::make_shared<in::TGameActionConfigureShowOffSocket>(nullptr, Object), 23},
        {std::make_shared<in::TGameActionBrowseField>(nullptr), 25},
        {std::make_shared<in::TGameActionOpen>(nullptr, Object), 26},
        {std::make_shared<in::TGameActionOpenInNewWindow>(nullptr, Object), 27},
        {std::make_shared<in::TGameActionMoveUp>(nullptr, Object), 29},
        {std::make_shared<in::TGameActionUseOnCreature>(nullptr, Object, 5), 5},
        {std::make_shared<in::TGameActionPlayerTradeItem>(nullptr, Object, 0), 142},
        {std::make_shared<in::TGameActionTargetSelected>(nullptr, Object), 76},
        {std::make_shared<in::TGameActionMountPlayer>(), 62},
        {std::make_shared<in::TGameActionUnmountPlayer>(), 63},
        {std::make_shared<in::TGameActionSetPlayerOutfit>(1, std::array<uint8_t, 4>{}, 0, 0,
                                                          std::array<uint8_t, 4>{}, 0, 0),
         101},
        {std::make_shared<in::TGameActionThankYou>(1), 154},
        {std::make_shared<in::TGameActionRequestResourceBalance>(0), 229},
        {std::make_shared<in::TGameActionSaveTextToFile>("", ""), 285},
        {std::make_shared<in::TGameActionSaveJsonDocumentToFile>(QJsonDocument(), ""), 286},
        {std::make_shared<in::TGameActionInvitePlayerToChatChannel>(1, "a"), 58},
        {std::make_shared<in::TGameActionInvitePlayerToPrivateChatChannel>(1, "a"), 59},
        {std::make_shared<in::TGameActionExcludePlayerFromChatChannel>(1, "a"), 60},
        {std::make_shared<in::TGameActionIgnoreName>("a"), 159},
        {std::make_shared<in::TGameActionUnignoreName>("a"), 160},
        {std::make_shared<in::TGameActionSendChatMessage>(198, "hi"), 198},
        {std::make_shared<in::TGameActionSendChatMessageWithSpeechVolume>("hi", 1), 197},
        {std::make_shared<in::TGameActionSendChatMessageWithChannelID>("hi", 7, false), 199},
        {std::make_shared<in::TGameActionSendChatMessageWithRecipient>("hi", "b", "a", 8, 0), 200},
        {std::make_shared<in::TGameActionSendChatMessageToNpc>("hi", "a", 8), 201},
        {std::make_shared<in::TGameActionVip>(262, "a"), 262},
        {std::make_shared<in::TGameActionAddNewVip>("a"), 121},
        {std::make_shared<in::TGameActionRemoveVip>("a"), 122},
        {std::make_shared<in::TGameActionOpenEditVipDialog>("a"), 123},
        {std::make_shared<in::TGameActionAddNewVipGroup>("g"), 126},
        {std::make_shared<in::TGameActionRemoveVipGroup>("g"), 127},
        {std::make_shared<in::TGameActionOpenEditVipGroupDialog>("g"), 128},
        {std::make_shared<in::TGameActionRequestVipDataUpdate>(norva::creatures::TVipData{}), 124},
        {std::make_shared<in::TGameActionRequestVipGroupUpdate>(norva::creatures::TVipGroupData{}), 129},
        {std::make_shared<in::TGameActionReportStatement>("a", 1, "t"), 146},
        {std::make_shared<in::TGameActionReportHireling>("a", 1), 149},
        {std::make_shared<in::TGameActionReportText>("a", 1, "t"), 150},
        {std::make_shared<in::TGameActionReportMapBug>(TWorldMapCoordinate(1, 2, 3)), 169},
        {std::make_shared<in::TGameActionReportTypo>("a", "t"), 170},
        {std::make_shared<in::TGameActionSelectLootContainer>(1, nullptr, Object), 253},
        {std::make_shared<in::TGameActionClearLootContainer>(1), 254},
        {std::make_shared<in::TGameActionOpenLootContainer>(1), 255},
        {std::make_shared<in::TGameActionSelectPreyMonsterFromList>(0, 1), 203},
        {std::make_shared<in::TGameActionChangeAutoPreyExtendType>(0, 1), 205},
        {std::make_shared<in::TGameActionSelectPreyMonsterFromBestiary>(0, 1), 207},
        {std::make_shared<in::TGameActionDepotSearchRetrieve>(1, std::nullopt, 1), 272},
        {std::make_shared<in::TGameActionStashStowType>(nullptr, Object), 266},
        {std::make_shared<in::TGameActionStashStowContainerContent>(nullptr, Object, false), 267},
        {std::make_shared<in::TGameActionStashStowStack>(nullptr, Object, 1), 268},
        {std::make_shared<in::TGameActionStashRetrieve>(1, 1, 0), 270},
        {std::make_shared<in::TGameActionStashOpenStowStackDialog>(nullptr), 269},
        {std::make_shared<in::TGameActionStashOpenRetrieveDialog>(nullptr), 271},
        {std::make_shared<in::TGameActionExaltationForgeFusion>(1, 0, 2, false, false), 291},
        {std::make_shared<in::TGameActionExaltationForgeTransfer>(1, 1, 2), 292},
        {std::make_shared<in::TGameActionShowTutorialHint>(0), 195},
        {std::make_shared<in::TGameActionAddHintAtTutorialMarker>(1, "t", "left", true), 215},
        {std::make_shared<in::TGameActionAddMouseTrailHintAtTutorialMarker>(1, 2, 0), 216},
        {std::make_shared<in::TGameActionTutorialProgress>("p"), 218},
        {std::make_shared<in::TGameActionChangeContextMenuEnabled>(true), 219},
        {std::make_shared<in::TGameActionChangeTutorialModeEnabled>(true), 220},
        {std::make_shared<in::TGameActionHighlightTournamentButton>(true), 282},
        {std::make_shared<in::TGameActionOpenStore>(norva::store::TStoreOpenParameters()), 221},
        {std::make_shared<in::TGameActionBuyHirelingNameOrSexChange>(norva::store::TStoreOpenParameters()), 223},
        {std::make_shared<in::TGameActionChangeTrackedQuestflags>(std::vector<uint16_t>{1}, 0), 249},
        {std::make_shared<in::TGameActionShowLenshelp>(1000, TWorldMapCoordinate(1, 1, 7), QRectF()), 193},
    };
    for (const auto& Case : Cases)
    {
        const auto& Action = *Case.action;
        EXPECT_EQ(Action.getType(), Case.type) << typeid(Action).name();
    }
}

// The families keep their payload behind the base class that consumers cast to.
TEST(GameActionCatalogue, FamiliesReadThroughTheirBase)
{
    const std::shared_ptr<in::IGameAction> Named =
        std::make_shared<in::TGameActionCreatureWithName>(108, 0x10000001u, "Sam");
    const auto pCreature = std::dynamic_pointer_cast<in::TGameActionCreature>(Named);
    ASSERT_TRUE(pCreature);
    EXPECT_EQ(pCreature->getCreatureID(), 0x10000001u);
    EXPECT_EQ(pCreature->getType(), 108);

    const std::shared_ptr<in::IGameAction> Trade =
        std::make_shared<in::TGameActionPlayerTradeItem>(nullptr, nullptr, 0x10000002u);
    const auto pUse = std::dynamic_pointer_cast<in::TGameActionUseOnCreature>(Trade);
    ASSERT_TRUE(pUse);
    EXPECT_EQ(pUse->getCreatureID(), 0x10000002u);

    const std::shared_ptr<in::IGameAction> Opened = std::make_shared<in::TGameActionOpenInNewWindow>(nullptr, nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<in::TGameActionUse>(Opened));
    EXPECT_TRUE(std::dynamic_pointer_cast<in::TGameActionOpen>(Opened));

    const std::shared_ptr<in::IGameAction> Bot = std::make_shared<in::TGameActionReportCharacter>(148, "Bob");
    EXPECT_EQ(std::dynamic_pointer_cast<in::TGameActionReportCharacter>(Bot)->getName(), QStringLiteral("Bob"));
    const std::shared_ptr<in::IGameAction> Text = std::make_shared<in::TGameActionReportText>("Ann", 7, "graffiti");
    EXPECT_EQ(std::dynamic_pointer_cast<in::TGameActionReportCharacter>(Text)->getName(), QStringLiteral("Ann"));

    const std::shared_ptr<in::IGameAction> Clear = std::make_shared<in::TGameActionClearLootContainer>(24);
    EXPECT_EQ(std::dynamic_pointer_cast<in::TGameActionLootContainer>(Clear)->getCategory(), 24);
}

// The handlers that complete or place an action do so on the published object itself.
TEST(GameActionCatalogue, PendingActionsAreCompletedInPlace)
{
    auto pStow = std::make_shared<in::TGameActionStashStowContainerContent>(nullptr, nullptr, false);
    const auto pDialog = std::make_shared<in::TGameActionStashOpenStowStackDialog>(
        std::make_shared<in::TGameActionStashStowStack>(nullptr, nullptr, 20));
    pStow->setConfirmed(true);
    EXPECT_TRUE(pStow->isConfirmed());
    EXPECT_EQ(pDialog->getStowAction()->getCount(), 20);

    in::TGameActionShowLenshelp Lens(1001, TWorldMapCoordinate(3, 4, 7), QRectF());
    Lens.setTriggerRectangle(QRectF(10, 20, 36, 36));
    EXPECT_EQ(Lens.getTriggerRectangle(), QRectF(10, 20, 36, 36));
    EXPECT_EQ(Lens.getCoordinate(), TWorldMapCoordinate(3, 4, 7));
}

} // namespace
} // namespace norva::test
