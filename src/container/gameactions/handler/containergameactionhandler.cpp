#include "container/gameactions/handler/containergameactionhandler.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "appearances/appearanceinstance.h"
#include "appearances/specialmeaningappearanceids.h"
#include "appearances/types/objectappearanceinstancetypeid.h"
#include "config/clientoptions.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "input/actions/gameactiondepotsearchretrieve.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionopenparentcontainer.h"
#include "input/actions/gameactionrequestsearchtypeindepot.h"
#include "input/actions/gameactionshowconfirmmoveobjecttostashdialog.h"
#include "input/actions/gameactionstash.h"
#include "input/actions/gameactiontrytoequip.h"
#include "input/actions/gameactiontutorialmarkers.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameactioncontext.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/gameactioncontexthelper.h"

#include <stdexcept>

namespace norva::container
{

namespace pb = protobuf::protocol;
using input::IGameActionContext;
using TKind = appearances::TObjectAppearanceInstanceTypeID;

namespace
{

bool isStowLocation(const std::shared_ptr<IGameActionContext>& pLocation)
{
    if (!pLocation)
    {
        return false;
    }
    switch (pLocation->getContextType())
    {
    case IGameActionContext::LocationInventory:
    case IGameActionContext::LocationContainerWithSlot:
    case IGameActionContext::LocationDepotSearchDepotItem:
    case IGameActionContext::LocationDepotSearchInboxItem:
        return true;
    default:
        return false;
    }
}

bool samePosition(const pb::ObjectPosition& Left, const pb::ObjectPosition& Right)
{
    return Left.SerializeAsString() == Right.SerializeAsString();
}

std::optional<std::uint8_t> tierArgument(const appearances::TAppearanceType& Type, const TKind& Kind)
{
    return Type.getUpgradeClassification() ? std::optional<std::uint8_t>(Kind.upgradeTier) : std::nullopt;
}

} // namespace

TContainerGameActionHandler::TContainerGameActionHandler(
    std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<TContainerStorage> pContainerStorage,
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage,
    std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper,
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pContainerStorage(std::move(pContainerStorage))
    , m_pObjectInfoStorage(std::move(pObjectInfoStorage))
    , m_pContextHelper(std::move(pContextHelper))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TContainerGameActionHandler::~TContainerGameActionHandler() = default;

void TContainerGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    namespace Type = input::GameActionType;
    switch (pGameAction->getType())
    {
    case Type::MoveObject:
        if (auto pAction = std::dynamic_pointer_cast<input::TGameActionMoveObject>(pGameAction))
        {
            handleMoveObjectGameAction(pAction);
        }
        return;
    case Type::TryToEquip:
        if (auto pAction = std::dynamic_pointer_cast<input::TGameActionTryToEquip>(pGameAction))
        {
            handleTryToEquipGameAction(pAction);
        }
        return;
    case Type::RemoveAllTutorialMarkers:
        handleRemoveAllTutorialMarkersGameAction();
        return;
    case Type::AddGUITutorialMarker:
        if (auto pAction = std::dynamic_pointer_cast<input::TGameActionAddGUITutorialMarker>(pGameAction))
        {
            handleAddGUITutorialMarkerGameAction(pAction);
        }
        return;
    case Type::StashStowType:
        if (auto pAction = std::dynamic_pointer_cast<input::TGameActionStashStowType>(pGameAction))
        {
            handleStashStowTypeGameAction(pAction);
        }
        return;
    case Type::StashStowContainerContent:
        if (auto pAction = std::dynamic_pointer_cast<input::TGameActionStashStowContainerContent>(pGameAction))
        {
            handleStowContainerContentGameAction(pAction);
        }
        return;
    case Type::StashStowStack:
        if (auto pAction = std::dynamic_pointer_cast<input::TGameActionStashStowStack>(pGameAction))
        {
            handleStashStowStackGameAction(pAction);
        }
        return;
    case Type::StashRetrieve:
        if (auto pAction = std::dynamic_pointer_cast<input::TGameActionStashRetrieve>(pGameAction))
        {
            handleStashRetrieveGameAction(pAction);
        }
        return;
    case Type::RequestDepotSearch:
        handleRequestDepotSearchGameAction();
        return;
    case Type::DepotSearchClosed:
        handleDepotSearchClosedGameAction();
        return;
    case Type::RequestSearchTypeInDepot:
        if (auto pAction = std::dynamic_pointer_cast<input::TGameActionRequestSearchTypeInDepot>(pGameAction))
        {
            handleRequestSearchTypeInDepotGameAction(pAction);
        }
        return;
    case Type::OpenParentContainer:
        if (auto pAction = std::dynamic_pointer_cast<input::TGameActionOpenParentContainer>(pGameAction))
        {
            handleOpenParentContainerGameAction(pAction);
        }
        return;
    case Type::DepotSearchRetrieve:
        if (auto pAction = std::dynamic_pointer_cast<input::TGameActionDepotSearchRetrieve>(pGameAction))
        {
            handleDepotSearchRetrieveGameAction(pAction);
        }
        return;
    default:
        return;
    }
}

bool TContainerGameActionHandler::isContainerOntoSupplyStash(const input::TGameActionMoveObject& Action) const
{
    const auto* pDestination =
        dynamic_cast<const input::TLocationContainerWithSlotGameActionContext*>(Action.getDestination().get());
    const auto* pObject = dynamic_cast<const input::TObjectApperanceTypeGameActionContext*>(Action.getObject().get());
    if (!pDestination || !pObject)
    {
        return false;
    }
    const auto pContainer = m_pContainerStorage->getContainer(pDestination->getContainerID());
    const auto pTarget = pContainer ? pContainer->getObject(std::uint32_t(pDestination->getSlot())) : nullptr;
    if (!pTarget || pTarget->getAppearanceType().getId() != appearances::TSpecialMeaningAppearanceIds::SupplyStashId)
    {
        return false;
    }
    try
    {
        return m_pAppearancesManager &&
               m_pAppearancesManager->getAppearanceType(appearances::APPEARANCE_KIND_OBJECT, pObject->getAppearanceTypeID())
                   .isContainer();
    }
    catch (const std::invalid_argument&)
    {
        return false;
    }
}

void TContainerGameActionHandler::handleMoveObjectGameAction(std::shared_ptr<input::TGameActionMoveObject> pAction)
{
    const auto& pDestination = pAction->getDestination();
    if (!pDestination)
    {
        return;
    }
    const int DestinationType = pDestination->getContextType();
    if (DestinationType != IGameActionContext::LocationContainerWithSlot &&
        DestinationType != IGameActionContext::LocationInventory)
    {
        return;
    }
    if (!pAction->isConfirmed() && DestinationType == IGameActionContext::LocationContainerWithSlot &&
        m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::stashAskBeforeStowContainerContent) &&
        isContainerOntoSupplyStash(*pAction))
    {
        emit publishGameAction(std::make_shared<input::TGameActionShowConfirmMoveObjectToStashDialog>(pAction));
        return;
    }
    pAction->setConfirmed(true);
    pb::GameclientMessageMoveObject Message;
    Message.set_count(pAction->getCount());
    m_pContextHelper->fillObjectPosition(pDestination, *Message.mutable_destination_position());
    m_pContextHelper->fillObjectPosition(pAction->getSource(), *Message.mutable_source_position());
    m_pContextHelper->fillObjectIdentifier(pAction->getObject(), *Message.mutable_object_identifier());
    const auto& pSource = pAction->getSource();
    if (pSource && pSource->getContextType() == DestinationType &&
        samePosition(Message.source_position(), Message.destination_position()))
    {
        return;
    }
    emit sendMoveObject(Message);
}

void TContainerGameActionHandler::handleTryToEquipGameAction(std::shared_ptr<input::TGameActionTryToEquip> pAction)
{
    const TKind Own = pAction->getObjectTypeID();
    TKind Candidate = Own;
    const auto& Type = m_pAppearancesManager->getAppearanceType(appearances::APPEARANCE_KIND_OBJECT, Own.typeId);
    const auto Alternate = Type.getExpirePartner();
    if (Alternate && pAction->isSmartMode())
    {
        const auto& AlternateType =
            m_pAppearancesManager->getAppearanceType(appearances::APPEARANCE_KIND_OBJECT, *Alternate);
        TKind Other;
        Other.typeId = *Alternate;
        if (AlternateType.isLiquidPool() || AlternateType.isLiquidContainer())
        {
            Other.kind = appearances::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID;
            Other.liquidType = Own.liquidType;
        }
        else if (AlternateType.getUpgradeClassification())
        {
            Other.kind = appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE;
            Other.upgradeTier = Own.upgradeTier;
        }
        const auto pInventory = m_pContainerStorage->getInventoryContainer();
        const auto Tier = tierArgument(Type, Own);
        if (pInventory->isObjectEquipped(Own.typeId, Tier))
        {
            Candidate = Own;
        }
        else if (pInventory->isObjectEquipped(Other.typeId, Tier))
        {
            Candidate = Other;
        }
        else if (m_pObjectInfoStorage->getObjectCount(Own) != 0)
        {
            Candidate = Own;
        }
        else if (m_pObjectInfoStorage->getObjectCount(Other) != 0)
        {
            Candidate = Other;
        }
    }
    if (m_pObjectInfoStorage->getObjectCount(Candidate) == 0)
    {
        return;
    }
    pb::GameclientMessageEquipObject Message;
    auto* pIdentifier = Message.mutable_object_identifier();
    pIdentifier->set_type_id(Candidate.typeId);
    if (Candidate.kind == appearances::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID)
    {
        pIdentifier->set_data(Candidate.liquidType);
    }
    else if (Candidate.kind == appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE)
    {
        pIdentifier->set_data(Candidate.upgradeTier);
    }
    else
    {
        pIdentifier->set_data(0);
    }
    emit sendEquipObject(Message);
}

void TContainerGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    m_pContainerStorage->removeAllTutorialMarkers();
}

void TContainerGameActionHandler::handleAddGUITutorialMarkerGameAction(
    std::shared_ptr<input::TGameActionAddGUITutorialMarker> pAction)
{
    const auto& pLocation = pAction->getContext();
    if (const auto* pSlot = dynamic_cast<const input::TLocationInventoryGameActionContext*>(pLocation.get()))
    {
        m_pContainerStorage->setInventorySlotTutorialMarker(pAction->getMarkerId(), pSlot->getInventorySlot());
    }
    else if (const auto* pContainerSlot =
                 dynamic_cast<const input::TLocationContainerWithSlotGameActionContext*>(pLocation.get()))
    {
        m_pContainerStorage->setContainerSlotTutorialMarker(pAction->getMarkerId(), pContainerSlot->getContainerID(),
                                                            std::uint32_t(pContainerSlot->getSlot()));
    }
}

void TContainerGameActionHandler::handleStashStowTypeGameAction(std::shared_ptr<input::TGameActionStashStowType> pAction)
{
    if (!isStowLocation(pAction->getLocation()))
    {
        return;
    }
    pb::GameclientMessageStashAction Message;
    Message.set_action(pb::STASH_ACTION_STOWALLOFTYPE);
    m_pContextHelper->fillObjectPosition(pAction->getLocation(), *Message.mutable_object_position());
    m_pContextHelper->fillObjectIdentifier(pAction->getObject(), *Message.mutable_object_identifier());
    emit sendStashAction(Message);
}

void TContainerGameActionHandler::handleStowContainerContentGameAction(
    std::shared_ptr<input::TGameActionStashStowContainerContent> pAction)
{
    if (!isStowLocation(pAction->getLocation()))
    {
        return;
    }
    if (!pAction->isConfirmed() && m_pClientOptions &&
        m_pClientOptions->getBoolOption(config::EClientOption::stashAskBeforeStowContainerContent))
    {
        emit publishGameAction(std::make_shared<input::TGameActionShowConfirmMoveObjectToStashDialog>(pAction));
        return;
    }
    pAction->setConfirmed(true);
    pb::GameclientMessageStashAction Message;
    Message.set_action(pb::STASH_ACTION_STOWCONTAINERCONTENT);
    m_pContextHelper->fillObjectPosition(pAction->getLocation(), *Message.mutable_object_position());
    m_pContextHelper->fillObjectIdentifier(pAction->getObject(), *Message.mutable_object_identifier());
    emit sendStashAction(Message);
}

void TContainerGameActionHandler::handleStashStowStackGameAction(
    std::shared_ptr<input::TGameActionStashStowStack> pAction)
{
    if (!isStowLocation(pAction->getLocation()))
    {
        return;
    }
    pb::GameclientMessageStashAction Message;
    Message.set_action(pb::STASH_ACTION_STOW);
    m_pContextHelper->fillObjectPosition(pAction->getLocation(), *Message.mutable_object_position());
    m_pContextHelper->fillObjectIdentifier(pAction->getObject(), *Message.mutable_object_identifier());
    Message.set_count(pAction->getCount());
    emit sendStashAction(Message);
}

void TContainerGameActionHandler::handleStashRetrieveGameAction(
    std::shared_ptr<input::TGameActionStashRetrieve> pAction)
{
    pb::STASH_RETRIEVE_SOURCE Source;
    switch (pAction->getSource())
    {
    case 0:
        Source = pb::STASH_RETRIEVE_SOURCE_STASH;
        break;
    case 1:
        Source = pb::STASH_RETRIEVE_SOURCE_DEPOT_SEARCH;
        break;
    default:
        throw std::runtime_error(
            QStringLiteral("EStashRetrieveSource %1 couldn't be converted").arg(pAction->getSource()).toStdString());
    }
    pb::GameclientMessageStashAction Message;
    Message.set_action(pb::STASH_ACTION_RETRIEVE);
    Message.mutable_object_identifier()->set_type_id(pAction->getObjectTypeID());
    Message.set_count(pAction->getCount());
    Message.set_retrieve_source(Source);
    emit sendStashAction(Message);
}

void TContainerGameActionHandler::handleRequestDepotSearchGameAction()
{
    emit sendOpenDepotSearch(pb::GameclientMessageOpenDepotSearch());
}

void TContainerGameActionHandler::handleDepotSearchClosedGameAction()
{
    emit sendCloseDepotSearch(pb::GameclientMessageCloseDepotSearch());
}

void TContainerGameActionHandler::handleRequestSearchTypeInDepotGameAction(
    std::shared_ptr<input::TGameActionRequestSearchTypeInDepot> pAction)
{
    pb::GameclientMessageDepotSearchType Message;
    Message.mutable_object_type()->set_type_id(pAction->getObjectTypeID());
    if (pAction->getTier())
    {
        Message.mutable_object_type()->set_tier(*pAction->getTier());
    }
    emit sendDepotSearchType(Message);
}

void TContainerGameActionHandler::handleOpenParentContainerGameAction(
    std::shared_ptr<input::TGameActionOpenParentContainer> pAction)
{
    pb::GameclientMessageOpenParentContainer Message;
    m_pContextHelper->fillObjectPosition(pAction->getLocation(), *Message.mutable_object_position());
    emit sendOpenParentContainer(Message);
}

void TContainerGameActionHandler::handleDepotSearchRetrieveGameAction(
    std::shared_ptr<input::TGameActionDepotSearchRetrieve> pAction)
{
    static const std::map<std::int32_t, pb::DEPOT_SEARCH_RETRIEVE_SOURCE> Sources = {
        {1, pb::DEPOT_SEARCH_RETRIEVE_SOURCE_DEPOT}, {2, pb::DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX}};
    const auto Found = Sources.find(pAction->getSource());
    if (Found == Sources.end())
    {
        throw std::runtime_error("unhandled enum value");
    }
    pb::GameclientMessageDepotSearchRetrieve Message;
    Message.mutable_object_type()->set_type_id(pAction->getObjectTypeID());
    if (pAction->getTier())
    {
        Message.mutable_object_type()->set_tier(*pAction->getTier());
    }
    Message.set_retrieve_source(Found->second);
    emit sendDepotSearchRetrieve(Message);
}

} // namespace norva::container

#include "moc_containergameactionhandler.cpp"
