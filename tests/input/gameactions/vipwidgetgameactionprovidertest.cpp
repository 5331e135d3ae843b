#include "providerstestsupport.h"

#include "chat/chatchannelidentifier.h"
#include "creatures/gameactions/lists/vipwidgetgameactionprovider.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactionreportcharacter.h"
#include "input/actions/gameactionvip.h"
#include "input/actions/gameactionvipgroup.h"
#include "traceroptions/traceroptionsstorage.h"

#include <gtest/gtest.h>

namespace
{

using namespace norva::test;
using norva::game::EWorldType;

const QString Vip = QStringLiteral("Old Friend");
const QString Group = QStringLiteral("Hunters");

struct VipSession
{
    VipSession()
    {
        premium->setPremiumTime(false, 0);
        provider.setPremiumTimeStorage(premium);
    }

    std::shared_ptr<::shared::IClockService> clock = std::make_shared<::shared::TClockService>();
    std::shared_ptr<norva::creatures::TVipStorage> vips = std::make_shared<norva::creatures::TVipStorage>();
    std::shared_ptr<norva::traceroptions::TTracerOptionsStorage> tracer =
        std::make_shared<norva::traceroptions::TTracerOptionsStorage>();
    std::shared_ptr<norva::game::TPremiumTimeStorage> premium = std::make_shared<norva::game::TPremiumTimeStorage>(clock);
    norva::creatures::TVipWidgetGameActionProvider provider{vips, tracer};
};

const std::vector<int> ListShown = {2, 120, 130, 131, 132, 133, 136};

std::vector<int> concat(std::vector<int> First, const std::vector<int>& Second)
{
    First.insert(First.end(), Second.begin(), Second.end());
    return First;
}

struct VipCase
{
    const char* Name;
    std::function<TActions(VipSession&)> Run;
    std::vector<int> Expected;
};

void addVip(VipSession& S, norva::creatures::EVipState State)
{
    S.vips->addOrUpdateVip(5, Vip, QString(), 0, false, State, {});
}

void premiumWithEditableGroup(VipSession& S)
{
    S.premium->setPremiumTime(true, 0);
    S.vips->setVipGroups({{3, Group, true}, {4, QStringLiteral("Fixed"), false}}, 2);
}

TEST(VipWidgetGameActionProvider, ListsTheActionsOfTheListGroupsAndEntries)
{
    const std::vector<VipCase> Cases = {
        {"the background, offline VIPs and groups shown",
         [](VipSession& S) { return S.provider.getGameActionsForVipList(false, false); }, ListShown},
        {"the background, offline VIPs and groups hidden",
         [](VipSession& S) { return S.provider.getGameActionsForVipList(true, true); },
         {2, 120, 130, 131, 132, 134, 135}},
        {"an online VIP of a player without premium on an open-PvP world",
         [](VipSession& S) {
             addVip(S, norva::creatures::BUDDY_STATUS_ONLINE);
             S.provider.setWorldType(EWorldType::WorldTypeOpenPvP);
             return S.provider.getGameActionsForVip(Vip, Group, false, false);
         },
         concat(ListShown, {57, 122, 123, 44, 147})},
        {"a premium player's VIP in an editable group",
         [](VipSession& S) {
             premiumWithEditableGroup(S);
             addVip(S, norva::creatures::BUDDY_STATUS_ONLINE);
             return S.provider.getGameActionsForVip(Vip, Group, false, false);
         },
         concat(ListShown, {125, 127, 128, 57, 122, 123, 44, 147})},
        {"a premium player's VIP in a fixed group",
         [](VipSession& S) {
             premiumWithEditableGroup(S);
             return S.provider.getGameActionsForVip(Vip, QStringLiteral("Fixed"), false, false);
         },
         concat(ListShown, {125, 57, 122, 123, 147})},
        {"a pending VIP is not written to", [](VipSession& S) {
             addVip(S, norva::creatures::BUDDY_STATUS_PENDING);
             return S.provider.getGameActionsForVip(Vip, QString(), false, false);
         },
         concat(ListShown, {57, 122, 123, 147})},
        {"a VIP of another letter case is not online", [](VipSession& S) {
             addVip(S, norva::creatures::BUDDY_STATUS_ONLINE);
             return S.provider.getGameActionsForVip(Vip.toLower(), QString(), false, false);
         },
         concat(ListShown, {57, 122, 123, 147})},
        {"a whitelisted VIP on an optional-PvP world",
         [](VipSession& S) {
             S.tracer->addToCharacterWhitelist({Vip});
             S.provider.setWorldType(EWorldType::WorldTypeOptionalPvp);
             return S.provider.getGameActionsForVip(Vip, QString(), false, false);
         },
         concat(ListShown, {57, 122, 123, 147, 263})},
        {"another VIP on an optional-PvP world",
         [](VipSession& S) {
             S.tracer->addToCharacterWhitelist({Vip.toUpper()});
             S.provider.setWorldType(EWorldType::WorldTypeOptionalPvp);
             return S.provider.getGameActionsForVip(Vip, QString(), false, false);
         },
         concat(ListShown, {57, 122, 123, 147, 262})},
        {"a whitelisted VIP on a hardcore world",
         [](VipSession& S) {
             S.tracer->addToCharacterWhitelist({Vip});
             S.provider.setWorldType(EWorldType::WorldTypeHardcorePvP);
             return S.provider.getGameActionsForVip(Vip, QString(), false, false);
         },
         concat(ListShown, {57, 122, 123, 147})},
        {"a whitelisted VIP before the world type is known",
         [](VipSession& S) {
             S.tracer->addToCharacterWhitelist({Vip});
             return S.provider.getGameActionsForVip(Vip, QString(), false, false);
         },
         concat(ListShown, {57, 122, 123, 147})},
        {"an empty name",
         [](VipSession& S) {
             premiumWithEditableGroup(S);
             return S.provider.getGameActionsForVip(QString(), Group, true, false);
         },
         {2, 120, 130, 131, 132, 134, 136, 125, 127, 128}},
        {"a premium player's header without a group name",
         [](VipSession& S) {
             premiumWithEditableGroup(S);
             return S.provider.getGameActionsForVipGroup(QString());
         },
         {125}},
        {"a header without premium", [](VipSession& S) {
             S.vips->setVipGroups({{3, Group, true}}, 2);
             return S.provider.getGameActionsForVipGroup(Group);
         },
         {}},
    };
    for (const VipCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        VipSession Session;
        EXPECT_EQ(typesOf(Case.Run(Session)), Case.Expected);
    }
}

TEST(VipWidgetGameActionProvider, NameEntriesCarryTheNameAndGroupEntriesTheGroup)
{
    VipSession Session;
    premiumWithEditableGroup(Session);
    addVip(Session, norva::creatures::BUDDY_STATUS_ONLINE);
    Session.provider.setWorldType(EWorldType::WorldTypeOptionalPvp);
    const TActions Actions = Session.provider.getGameActionsForVip(Vip, Group, false, false);

    EXPECT_EQ(firstOf<norva::input::TGameActionRemoveVipGroup>(Actions)->getGroupName(), Group);
    EXPECT_EQ(firstOf<norva::input::TGameActionOpenEditVipGroupDialog>(Actions)->getGroupName(), Group);
    EXPECT_EQ(firstOf<norva::input::TGameActionRemoveVip>(Actions)->getName(), Vip);
    EXPECT_EQ(firstOf<norva::input::TGameActionOpenEditVipDialog>(Actions)->getName(), Vip);
    EXPECT_EQ(firstOf<norva::input::TGameActionReportCharacter>(Actions)->getName(), Vip);
    const auto pTracer = std::dynamic_pointer_cast<norva::input::TGameActionVip>(firstOfType(Actions, 262));
    ASSERT_NE(pTracer, nullptr);
    EXPECT_EQ(pTracer->getName(), Vip);
    const auto pWrite = std::dynamic_pointer_cast<norva::input::TGameActionChatChannel>(firstOfType(Actions, 44));
    ASSERT_NE(pWrite, nullptr);
    EXPECT_EQ(pWrite->getIdentifier()->getDisplayName(), Vip);
}

} // namespace
