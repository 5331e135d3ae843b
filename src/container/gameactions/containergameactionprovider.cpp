#include "container/gameactions/containergameactionprovider.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/inventorycontainer.h"
#include "container/stashstorage.h"
#include "input/actions/gameactioncontextmenu.h"
#include "input/actions/gameactionmarketbrowse.h"
#include "input/actions/gameactionmoveup.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "input/actions/gameactionopenparentcontainer.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactionstash.h"
#include "input/actions/gameactionstashdialogs.h"
#include "input/actions/gameactiontoggleblackwhiteliststatus.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationdepotsearchdepotitemgameactioncontext.h"
#include "input/actions/locationdepotsearchinboxitemgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/gameactions/genericobjectgameactionprovider.h"
#include "quickloot/quicklootblackwhiteliststorage.h"

#include <optional>

namespace norva::container
{

namespace
{

namespace ActionType = norva::input::GameActionType;
using namespace norva::input;
using norva::appearances::TAppearanceType;

// What the inventory offers, in this order: no wrapping, rotation, show-off socket, quick loot,
// stowing by type or lens help.
const std::vector<std::int32_t>& inventoryTypeList()
{
    static const std::vector<std::int32_t> List = {
        ActionType::Look, ActionType::InspectObject, ActionType::OpenCyclopedia, ActionType::Use, ActionType::UseWith, ActionType::Open,
        ActionType::OpenInNewWindow, ActionType::MoveObject, ActionType::PlayerTradeItem, ActionType::TargetSelected, ActionType::SmartClick,
        ActionType::OpenManageLootContainer, ActionType::AddToLootList, ActionType::RemoveFromLootList, ActionType::StashStowContainerContent,
        ActionType::StashOpenStowStackDialog, ActionType::MarketBrowse, ActionType::GetTextForReport};
    return List;
}

// What containers and depot-search results offer, in this order.
const std::vector<std::int32_t> ContainerTypeList = {
    ActionType::Look, ActionType::InspectObject, ActionType::OpenCyclopedia, ActionType::Use, ActionType::UseWith, ActionType::Open,
    ActionType::OpenInNewWindow, ActionType::Wrap, ActionType::Unwrap, ActionType::Rotate, ActionType::ConfigureShowOffSocket, ActionType::QuickLoot,
    ActionType::MoveObject, ActionType::PlayerTradeItem, ActionType::TargetSelected, ActionType::SmartClick, ActionType::OpenManageLootContainer,
    ActionType::AddToLootList, ActionType::RemoveFromLootList, ActionType::StashStowType, ActionType::StashStowContainerContent,
    ActionType::StashOpenStowStackDialog, ActionType::MarketBrowse, ActionType::ContextMenuSeparator, ActionType::GetTextForReport};

bool isNonPlayerCorpse(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pObject)
{
    if (!pObject)
    {
        return false;
    }
    const TAppearanceType& Type = pObject->getAppearanceType();
    return Type.isContainer() && Type.isCorpse() && !Type.isPlayerCorpse() &&
           Type.getKind() == norva::appearances::APPEARANCE_KIND_OBJECT;
}

} // namespace

TContainerGameActionProvider::TContainerGameActionProvider(
    std::shared_ptr<TContainerStorage> pContainerStorage, std::shared_ptr<TStashStorage> pStashStorage,
    std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
    std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootListStorage,
    std::shared_ptr<norva::input::TGenericObjectGameActionProvider> pObjectProvider,
    std::shared_ptr<norva::appearances::TAppearancesManager> pAppearancesManager)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pStashStorage(std::move(pStashStorage))
    , m_pDepotSearchDetailListStorage(std::move(pDepotSearchDetailListStorage))
    , m_pQuickLootListStorage(std::move(pQuickLootListStorage))
    , m_pObjectProvider(std::move(pObjectProvider))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TContainerGameActionProvider::~TContainerGameActionProvider() = default;

TContainerGameActionProvider::TGameActions TContainerGameActionProvider::getGameActionsForInventorySlot(int Slot)
{
    const auto pObject = m_pContainerStorage->getInventoryContainer()->getObject(Slot);
    if (!pObject)
    {
        return {};
    }
    TGameActions Offered;
    m_pObjectProvider->getGameActionsForObject(Offered, pObject,
                                               std::make_shared<TLocationInventoryGameActionContext>(Slot),
                                               m_pContainerStorage->isStashAvailable(),
                                               m_pContainerStorage->isMarketAvailable());
    TGameActions GameActions = {std::make_shared<TGameActionContextMenu>()};
    const TGameActions Selected = selectGameActionsByTypeIds(Offered, inventoryTypeList());
    GameActions.insert(GameActions.end(), Selected.begin(), Selected.end());
    return GameActions;
}

TContainerGameActionProvider::TGameActions TContainerGameActionProvider::getGameActionsForContainerSlot(
    TContainerID ContainerID, int Slot)
{
    const std::shared_ptr<TContainer> pContainer = m_pContainerStorage->getContainer(ContainerID);
    if (!pContainer)
    {
        return {};
    }
    const auto pObject = pContainer->getObject(std::uint32_t(Slot));
    if (!pObject)
    {
        return {};
    }
    const std::uint32_t PageSlot = pContainer->getPositionInPage(std::uint32_t(Slot));
    const auto pLocation = std::make_shared<TLocationContainerWithSlotGameActionContext>(
        ContainerID, std::int32_t(PageSlot), isNonPlayerCorpse(pContainer->getContainerObject()),
        pContainer->isBrowseField());
    TGameActions Offered;
    m_pObjectProvider->getGameActionsForObject(Offered, pObject, pLocation, m_pContainerStorage->isStashAvailable(),
                                               m_pContainerStorage->isMarketAvailable());

    TGameActions GameActions;
    if (pContainer->hasParentContainer() && !pObject->getAppearanceType().isUnmove())
    {
        GameActions.push_back(std::make_shared<TGameActionMoveUp>(pLocation,
                                                                m_pObjectProvider->createObjectTypeContext(pObject)));
    }
    GameActions.push_back(std::make_shared<TGameActionContextMenu>());
    const TGameActions Selected = selectGameActionsByTypeIds(Offered, ContainerTypeList);
    GameActions.insert(GameActions.end(), Selected.begin(), Selected.end());
    return GameActions;
}

TContainerGameActionProvider::TGameActions TContainerGameActionProvider::getGameActionsForStashEntry(
    std::uint16_t ObjectTypeID, int Amount)
{
    TGameActions GameActions;
    appendStoredTypeActions(GameActions, ObjectTypeID, TObjectTypeKey{ObjectTypeID, false, 0}, true, Amount);
    return GameActions;
}

TContainerGameActionProvider::TGameActions TContainerGameActionProvider::getGameActionsForDepotSearchItem(
    int Kind, unsigned Index)
{
    std::shared_ptr<IGameActionContext> pLocation;
    TDepotSearchDetailListStorage::TObjects Objects;
    if (Kind == DepotItem)
    {
        Objects = m_pDepotSearchDetailListStorage->getDepotObjects();
        pLocation = std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(std::int32_t(Index));
    }
    else if (Kind == InboxItem)
    {
        Objects = m_pDepotSearchDetailListStorage->getInboxObjects();
        pLocation = std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(std::int32_t(Index));
    }
    else
    {
        return {};
    }
    if (Index >= Objects.size() || !Objects[Index])
    {
        return {};
    }
    TGameActions Offered;
    m_pObjectProvider->getGameActionsForObject(Offered, Objects[Index], pLocation,
                                               m_pContainerStorage->isStashAvailable(),
                                               m_pContainerStorage->isMarketAvailable());
    TGameActions GameActions = selectGameActionsByTypeIds(Offered, ContainerTypeList);
    GameActions.push_back(std::make_shared<TGameActionOpenParentContainer>(pLocation));
    GameActions.push_back(std::make_shared<TGameActionContextMenu>());
    return GameActions;
}

TContainerGameActionProvider::TGameActions TContainerGameActionProvider::getGameActionsForObjectType(
    const TObjectTypeKey& Key)
{
    TGameActions GameActions;
    appendStoredTypeActions(GameActions, Key.typeId, Key, false, 0);
    return GameActions;
}

void TContainerGameActionProvider::appendStoredTypeActions(TGameActions& GameActions, std::uint16_t TypeId,
                                                           const TObjectTypeKey& MarketKey, bool WithStashRetrieve,
                                                           int Amount)
{
    const TAppearanceType& Type =
        m_pAppearancesManager->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, TypeId);
    GameActions.push_back(std::make_shared<TGameActionContextMenu>());
    if (const std::optional<std::uint16_t> CyclopediaType = Type.getCyclopediaType())
    {
        GameActions.push_back(std::make_shared<TGameActionOpenCyclopedia>(0, *CyclopediaType, std::nullopt));
    }
    if (WithStashRetrieve)
    {
        std::optional<std::int32_t> StoredCount;
        const auto& StashCounts = m_pStashStorage->getObjectCounts();
        const auto& DetailCounts = m_pDepotSearchDetailListStorage->getStashObjectCounts();
        if (const auto It = StashCounts.find({TypeId, 0}); It != StashCounts.end())
        {
            StoredCount = It->second;
        }
        else if (const auto Detail = DetailCounts.find({TypeId, 0}); Detail != DetailCounts.end())
        {
            StoredCount = Detail->second;
        }
        if (StoredCount && *StoredCount != 0)
        {
            const auto pRetrieve = std::make_shared<TGameActionStashRetrieve>(TypeId, std::uint32_t(*StoredCount), Amount);
            GameActions.push_back(std::make_shared<TGameActionStashOpenRetrieveDialog>(pRetrieve));
        }
    }
    if (m_pQuickLootListStorage && Type.isTake() && !Type.isUnmove() && !Type.isCorpse() && !Type.isPlayerCorpse())
    {
        const bool Listed = m_pQuickLootListStorage->containsObject(TypeId);
        GameActions.push_back(std::make_shared<TGameActionToggleBlackWhitelistStatus>(
            Listed ? ActionType::RemoveFromLootList : ActionType::AddToLootList, TypeId));
    }
    if (m_pContainerStorage->isMarketAvailable() && Type.getMarketProperties())
    {
        GameActions.push_back(
            std::make_shared<TGameActionMarketBrowse>(
            MarketKey.typeId, MarketKey.hasTier ? std::optional<std::uint8_t>(MarketKey.tier) : std::nullopt));
    }
}

} // namespace norva::container
