#include "container/protocol/containerprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/inventorycontainer.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/objectcountstorage.h"
#include "container/stashstorage.h"
#include "protocol/enumconverters.h"
#include "shared/clockservice.h"

namespace norva::container
{

namespace pb = protobuf::protocol;
using appearances::TObjectAppearanceInstanceTypeID;

namespace
{

constexpr int MessageRetrieveError = 30;

TContainerID toContainerID(std::uint32_t Value)
{
    return TContainerID(Value % 256);
}

void fillIdentifier(const TObjectAppearanceInstanceTypeID& Kind, pb::ObjectIdentifier& Identifier)
{
    Identifier.set_type_id(Kind.typeId);
    if (Kind.kind == appearances::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID)
    {
        Identifier.set_data(Kind.liquidType);
    }
    else if (Kind.kind == appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE)
    {
        Identifier.set_data(Kind.upgradeTier);
    }
    else
    {
        Identifier.set_data(0);
    }
}

} // namespace

TContainerProtocolMessageHandler::TContainerProtocolMessageHandler(
    std::shared_ptr<TContainerStorage> pContainerStorage, std::shared_ptr<TStashStorage> pStashStorage,
    std::shared_ptr<TObjectCountStorage> pDepotSearchObjectCountStorage,
    std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory, std::shared_ptr<::shared::IClockService> pClock)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pStashStorage(std::move(pStashStorage))
    , m_pDepotSearchObjectCountStorage(std::move(pDepotSearchObjectCountStorage))
    , m_pDepotSearchDetailListStorage(std::move(pDepotSearchDetailListStorage))
    , m_pObjectInfoStorage(std::move(pObjectInfoStorage))
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
{
}

TContainerProtocolMessageHandler::~TContainerProtocolMessageHandler() = default;

std::shared_ptr<appearances::TAppearanceInstance>
TContainerProtocolMessageHandler::makeInstance(const pb::AppearanceInstance& Instance, bool AtCurrentTime) const
{
    appearances::TAppearanceInstanceCreation Creation;
    Creation.startTime = AtCurrentTime && m_pClock ? m_pClock->elapsedMilliseconds() : 0;
    return m_pFactory->createFromMessage(Instance, worldmap::TWorldMapCoordinate{0, 0, 0}, Creation);
}

TObjectAppearanceInstanceTypeID
TContainerProtocolMessageHandler::toKind(const pb::ObjectIdentifier& Identifier) const
{
    TObjectAppearanceInstanceTypeID Kind;
    Kind.typeId = std::uint16_t(Identifier.type_id());
    const auto& Type = m_pFactory->getAppearanceType(appearances::APPEARANCE_KIND_OBJECT, Kind.typeId);
    if (Type.isLiquidPool() || Type.isLiquidContainer())
    {
        Kind.kind = appearances::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID;
        Kind.liquidType = std::uint8_t(Identifier.data());
    }
    else if (Type.getUpgradeClassification())
    {
        Kind.kind = appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE;
        Kind.upgradeTier = std::uint8_t(Identifier.data());
    }
    return Kind;
}

void TContainerProtocolMessageHandler::handleSetInventoryMessage(const pb::GameserverMessageSetInventory& Message)
{
    const int Slot = protocol::convertInventorySlot(Message.position());
    m_pContainerStorage->getInventoryContainer()->setObject(
        Slot, Message.has_object() ? makeInstance(Message.object(), true) : nullptr);
}

void TContainerProtocolMessageHandler::handleDeleteInventoryMessage(const pb::GameserverMessageDeleteInventory& Message)
{
    const int Slot = protocol::convertInventorySlot(Message.position());
    m_pContainerStorage->getInventoryContainer()->setObject(Slot, nullptr);
}

void TContainerProtocolMessageHandler::handlePlayerInventoryMessage(const pb::GameserverMessagePlayerInventory& Message)
{
    m_pObjectInfoStorage->resetObjectCounts();
    for (const auto& Item : Message.items())
    {
        m_pObjectInfoStorage->setObjectCount(toKind(Item.object()), std::int16_t(Item.amount()));
    }
}

void TContainerProtocolMessageHandler::handleContainerMessage(const pb::GameserverMessageContainer& Message)
{
    TContainer::TDescription Description;
    Description.containerObject = makeInstance(Message.container_object(), true);
    Description.containerId = toContainerID(Message.container_id());
    Description.name = QString::fromStdString(Message.name());
    Description.numberOfSlots = Message.number_of_slots();
    Description.hasParentContainer = Message.has_parent();
    Description.hasDepotSearch = Message.is_searchable();
    Description.isUpdatable = Message.is_updatable();
    Description.isPaginated = Message.is_paginated();
    Description.totalNumberOfObjects = Message.total_object_count();
    Description.indexOfFirstObject = Message.first_object_index();
    for (const auto& Object : Message.objects())
    {
        Description.objects.push_back(makeInstance(Object, false));
    }
    m_pContainerStorage->addContainer(std::make_shared<TContainer>(Description));
}

void TContainerProtocolMessageHandler::handleCloseContainerMessage(const pb::GameserverMessageCloseContainer& Message)
{
    m_pContainerStorage->removeContainer(toContainerID(Message.container_id()));
}

void TContainerProtocolMessageHandler::handleChangeInContainerMessage(const pb::GameserverMessageChangeInContainer& Message)
{
    m_pContainerStorage->changeObjectInContainer(toContainerID(Message.container_id()), Message.slot(),
                                                 Message.has_object() ? makeInstance(Message.object(), false)
                                                                      : nullptr);
}

void TContainerProtocolMessageHandler::handleDeleteInContainerMessage(const pb::GameserverMessageDeleteInContainer& Message)
{
    m_pContainerStorage->deleteObjectInContainer(toContainerID(Message.container_id()), Message.slot(),
                                                 Message.has_object() ? makeInstance(Message.object(), false)
                                                                      : nullptr);
}

void TContainerProtocolMessageHandler::handleCreateInContainerMessage(const pb::GameserverMessageCreateInContainer& Message)
{
    m_pContainerStorage->createObjectInContainer(toContainerID(Message.container_id()), Message.slot(),
                                                 Message.has_object() ? makeInstance(Message.object(), false)
                                                                      : nullptr);
}

void TContainerProtocolMessageHandler::handleObjectInfoMessage(const pb::GameserverMessageObjectInfo& Message)
{
    for (const auto& Info : Message.objects())
    {
        m_pObjectInfoStorage->setObjectName(toKind(Info.object()), QString::fromStdString(Info.name()));
    }
}

void TContainerProtocolMessageHandler::handleStashMessage(const pb::GameserverMessageStash& Message)
{
    TObjectCountStorage::TCounts Counts;
    for (const auto& Entry : Message.stowed_objects())
    {
        Counts[{std::uint16_t(Entry.type_id()), 0}] = std::int32_t(Entry.count());
    }
    m_pStashStorage->setObjectCounts(Counts);
    m_pStashStorage->setRemainingDepotStashSlots(std::uint16_t(Message.remaining_stash_slots()));
    emit requestShowOrRefreshStashDialog();
}

void TContainerProtocolMessageHandler::handleShowMessageDialogMessage(const pb::GameserverMessageShowMessageDialog& Message)
{
    if (int(Message.dialog_type()) == MessageRetrieveError)
    {
        emit requestShowStashMessageDialog(QString::fromStdString(Message.message()));
    }
}

void TContainerProtocolMessageHandler::handleSpecialContainersAvailableMessage(
    const pb::GameserverMessageSpecialContainersAvailable& Message)
{
    if (!Message.stash_available())
    {
        m_pStashStorage->clearObjectCounts();
        emit requestCloseStashDialog();
    }
    m_pContainerStorage->setStashAvailable(Message.stash_available());
    m_pContainerStorage->setMarketAvailable(Message.second_special_container_available());
}

void TContainerProtocolMessageHandler::handleDepotSearchResultMessage(const pb::GameserverMessageDepotSearchResult& Message)
{
    TObjectCountStorage::TCounts Counts;
    for (const auto& Entry : Message.found_objects())
    {
        const std::uint8_t Tier = Entry.object().has_tier() ? std::uint8_t(Entry.object().tier()) : 0;
        Counts[{std::uint16_t(Entry.object().type_id()), Tier}] = std::int32_t(Entry.count());
    }
    m_pDepotSearchObjectCountStorage->setObjectCounts(Counts);
    m_pDepotSearchDetailListStorage->clearDetailList();
    emit requestOpenDepotSearchWidget();
}

void TContainerProtocolMessageHandler::handleDepotSearchDetailListMessage(
    const pb::GameserverMessageDepotSearchDetailList& Message)
{
    std::vector<std::shared_ptr<appearances::TAppearanceInstance>> DepotObjects;
    for (const auto& Object : Message.depot_objects())
    {
        DepotObjects.push_back(makeInstance(Object, false));
    }
    std::vector<std::shared_ptr<appearances::TAppearanceInstance>> InboxObjects;
    for (const auto& Object : Message.inbox_objects())
    {
        InboxObjects.push_back(makeInstance(Object, false));
    }
    TObjectCountStorage::TCounts StashCounts;
    for (const auto& Entry : Message.stash_counts())
    {
        StashCounts[{std::uint16_t(Entry.type_id()), 0}] = std::int32_t(Entry.count());
    }
    const auto& Type = Message.object_type();
    m_pDepotSearchDetailListStorage->setDetailList(
        std::uint16_t(Type.type_id()), Type.has_tier() ? std::optional<std::uint8_t>(Type.tier()) : std::nullopt,
        DepotObjects, Message.depot_total_count(), InboxObjects, Message.inbox_total_count(), StashCounts);
    emit requestOpenDepotSearchWidget();
}

void TContainerProtocolMessageHandler::handleCloseDepotSearchMessage(const pb::GameserverMessageCloseDepotSearch&)
{
    emit requestCloseDepotSearchWidget();
}

void TContainerProtocolMessageHandler::requestCloseContainer(TContainerID ContainerID)
{
    pb::GameclientMessageCloseContainer Message;
    Message.set_container_id(ContainerID);
    emit sendCloseContainerMessage(Message);
}

void TContainerProtocolMessageHandler::requestUpContainer(TContainerID ContainerID)
{
    pb::GameclientMessageUpContainer Message;
    Message.set_container_id(ContainerID);
    emit sendUpContainerMessage(Message);
}

void TContainerProtocolMessageHandler::requestNextPageForContainer(TContainerID ContainerID)
{
    pb::GameclientMessageSeekInContainer Message;
    Message.set_container_id(ContainerID);
    Message.set_index(m_pContainerStorage->getIndexOfFirstObjectOfNextPage(ContainerID));
    emit sendSeekInContainerMessage(Message);
}

void TContainerProtocolMessageHandler::requestPreviousPageForContainer(TContainerID ContainerID)
{
    pb::GameclientMessageSeekInContainer Message;
    Message.set_container_id(ContainerID);
    Message.set_index(m_pContainerStorage->getIndexOfFirstObjectOfPreviousPage(ContainerID));
    emit sendSeekInContainerMessage(Message);
}

void TContainerProtocolMessageHandler::requestGetObjectsInfo(TKinds Kinds)
{
    pb::GameclientMessageGetObjectInfo Message;
    for (const auto& Kind : Kinds)
    {
        fillIdentifier(Kind, *Message.add_objects());
    }
    emit sendGetObjectInfoMessage(Message);
}

void TContainerProtocolMessageHandler::requestGetObjectInfo(TObjectAppearanceInstanceTypeID Kind)
{
    requestGetObjectsInfo(TKinds{Kind});
}

} // namespace norva::container

#include "moc_containerprotocolmessagehandler.cpp"
