#include "creatures/gameactions/lists/vipwidgetgameactionprovider.h"

#include "creatures/vip/vipstorage.h"
#include "game/premiumtimestorage.h"
#include "chat/chatchannelidentifier.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactionreportcharacter.h"
#include "input/actions/gameactionvip.h"
#include "input/actions/gameactionvipgroup.h"
#include "input/actions/gameactionviplist.h"
#include "input/actions/gameactioncontextmenu.h"
#include "input/actions/gameactioncopycreaturenametoclipboard.h"
#include "input/actions/gameactiontype.h"
#include "traceroptions/traceroptionsstorage.h"

namespace norva::creatures
{

namespace
{

namespace ActionType = norva::input::GameActionType;
using namespace norva::input;

} // namespace

TVipWidgetGameActionProvider::TVipWidgetGameActionProvider(
    std::shared_ptr<TVipStorage> pVipStorage,
    std::shared_ptr<norva::traceroptions::TTracerOptionsStorage> pTracerOptionsStorage)
    : m_pVipStorage(std::move(pVipStorage))
    , m_pTracerOptionsStorage(std::move(pTracerOptionsStorage))
{
}

TVipWidgetGameActionProvider::~TVipWidgetGameActionProvider() = default;

TVipWidgetGameActionProvider::TGameActions TVipWidgetGameActionProvider::getGameActionsForVipList(bool OfflineHidden,
                                                                                                  bool GroupsHidden)
{
    TGameActions GameActions;
    GameActions.push_back(std::make_shared<TGameActionContextMenu>());
    GameActions.push_back(std::make_shared<TGameActionOpenAddVipDialog>());
    for (const std::int32_t SortType : {ActionType::SortVipListByName, ActionType::SortVipListByIcon, ActionType::SortVipListByStatus})
    {
        GameActions.push_back(std::make_shared<TGameActionSortFilterVipList>(SortType));
    }
    GameActions.push_back(std::make_shared<TGameActionSortFilterVipList>(
        OfflineHidden ? ActionType::ShowOfflineVips : ActionType::HideOfflineVips));
    GameActions.push_back(
        std::make_shared<TGameActionSortFilterVipList>(GroupsHidden ? ActionType::ShowVipGroups : ActionType::HideVipGroups));
    return GameActions;
}

TVipWidgetGameActionProvider::TGameActions TVipWidgetGameActionProvider::getGameActionsForVipGroup(
    const QString& GroupName)
{
    TGameActions GameActions;
    if (!m_pPremiumTimeStorage || !m_pPremiumTimeStorage->isPremium())
    {
        return GameActions;
    }
    GameActions.push_back(std::make_shared<TGameActionOpenAddVipGroupDialog>());
    if (!GroupName.isEmpty() && m_pVipStorage->getVipGroupByName(GroupName).editable)
    {
        GameActions.push_back(std::make_shared<TGameActionRemoveVipGroup>(GroupName));
        GameActions.push_back(std::make_shared<TGameActionOpenEditVipGroupDialog>(GroupName));
    }
    return GameActions;
}

TVipWidgetGameActionProvider::TGameActions TVipWidgetGameActionProvider::getGameActionsForVip(const QString& Name,
                                                                                              const QString& GroupName,
                                                                                              bool OfflineHidden,
                                                                                              bool GroupsHidden)
{
    TGameActions GameActions = getGameActionsForVipList(OfflineHidden, GroupsHidden);
    const TGameActions GroupActions = getGameActionsForVipGroup(GroupName);
    GameActions.insert(GameActions.end(), GroupActions.begin(), GroupActions.end());
    if (Name.isEmpty())
    {
        return GameActions;
    }
    GameActions.push_back(std::make_shared<TGameActionCopyCreatureNameToClipboard>(Name));
    GameActions.push_back(std::make_shared<TGameActionRemoveVip>(Name));
    GameActions.push_back(std::make_shared<TGameActionOpenEditVipDialog>(Name));
    if (m_pVipStorage->getVipDataByName(Name).state == BUDDY_STATUS_ONLINE)
    {
        GameActions.push_back(std::make_shared<TGameActionChatChannel>(
            ActionType::OpenPrivateChatChannel, std::make_shared<norva::chat::TMessageToChatChannelIdentifier>(Name)));
    }
    GameActions.push_back(std::make_shared<TGameActionReportCharacter>(ActionType::ReportName, Name));
    if (m_WorldType == norva::game::EWorldType::WorldTypeOptionalPvp)
    {
        const bool Whitelisted = m_pTracerOptionsStorage->characterWhitelist().count(Name) != 0;
        GameActions.push_back(std::make_shared<TGameActionVip>(
            Whitelisted ? ActionType::RemoveFromTracerWhitelist : ActionType::AddToTracerWhitelist, Name));
    }
    return GameActions;
}

void TVipWidgetGameActionProvider::setPremiumTimeStorage(
    std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TVipWidgetGameActionProvider::setWorldType(norva::game::EWorldType WorldType)
{
    m_WorldType = WorldType;
}

} // namespace norva::creatures
