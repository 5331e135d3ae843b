#include "creatures/vip/vipgameactionhandler.h"

#include "creatures/vip/vipstorage.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionvip.h"
#include "input/actions/gameactionvipgroup.h"
#include "input/actions/gameactionvipupdate.h"
#include "protobuf/protocol/gameclient_vip.pb.h"

namespace norva::creatures
{

namespace
{

template <typename TAction>
std::shared_ptr<TAction> asVipAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    return std::dynamic_pointer_cast<TAction>(pGameAction);
}

} // namespace

TVipGameActionHandler::TVipGameActionHandler(std::shared_ptr<TVipStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TVipGameActionHandler::~TVipGameActionHandler() = default;

void TVipGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    using namespace norva::input;
    switch (pGameAction->getType())
    {
    case GameActionType::AddNewVip:
        handleAddNewVipGameAction(asVipAction<TGameActionAddNewVip>(pGameAction));
        return;
    case GameActionType::RemoveVip:
        handleRemoveVipGameAction(asVipAction<TGameActionRemoveVip>(pGameAction));
        return;
    case GameActionType::RequestVipDataUpdate:
        handleRequestVipDataUpdateGameAction(asVipAction<TGameActionRequestVipDataUpdate>(pGameAction));
        return;
    case GameActionType::AddNewVipGroup:
        handleAddNewVipGroupGameAction(asVipAction<TGameActionAddNewVipGroup>(pGameAction));
        return;
    case GameActionType::RemoveVipGroup:
        handleRemoveVipGroupGameAction(asVipAction<TGameActionRemoveVipGroup>(pGameAction));
        return;
    case GameActionType::RequestVipGroupUpdate:
        handleRequestVipGroupUpdateGameAction(asVipAction<TGameActionRequestVipGroupUpdate>(pGameAction));
        return;
    default:
        return;
    }
}

void TVipGameActionHandler::handleAddNewVipGameAction(std::shared_ptr<norva::input::TGameActionAddNewVip> pAction)
{
    if (!pAction)
    {
        return;
    }
    norva::protobuf::protocol::GameclientMessageAddBuddy Message;
    Message.set_name(pAction->getName().toStdString());
    emit sendAddBuddy(Message);
}

void TVipGameActionHandler::handleRemoveVipGameAction(std::shared_ptr<norva::input::TGameActionRemoveVip> pAction)
{
    if (!pAction)
    {
        return;
    }
    const TVipData Vip = m_pStorage->getVipDataByName(pAction->getName());
    if (Vip.isEmpty())
    {
        return;
    }
    m_pStorage->removeVip(Vip.characterId);
    norva::protobuf::protocol::GameclientMessageRemoveBuddy Message;
    Message.set_character_id(Vip.characterId);
    emit sendRemoveBuddy(Message);
}

void TVipGameActionHandler::handleRequestVipDataUpdateGameAction(
    std::shared_ptr<norva::input::TGameActionRequestVipDataUpdate> pAction)
{
    if (!pAction)
    {
        return;
    }
    TVipData Record = pAction->getVipData();
    const TVipData Stored = m_pStorage->getVipData(Record.characterId);
    if (Stored.characterId == Record.characterId)
    {
        Record.state = Stored.state;
    }
    m_pStorage->addOrUpdateVipData(Record);

    norva::protobuf::protocol::GameclientMessageEditBuddy Message;
    auto* const pBuddy = Message.mutable_buddy();
    pBuddy->set_character_id(Record.characterId);
    pBuddy->set_description(Record.description.toStdString());
    pBuddy->set_icon_id(Record.iconId);
    pBuddy->set_notify_on_login(Record.notifyOnLogin);
    for (const std::uint8_t GroupId : Record.groupIds)
    {
        pBuddy->add_group_ids(GroupId);
    }
    emit sendEditBuddy(Message);
}

void TVipGameActionHandler::handleAddNewVipGroupGameAction(
    std::shared_ptr<norva::input::TGameActionAddNewVipGroup> pAction)
{
    if (!pAction)
    {
        return;
    }
    norva::protobuf::protocol::GameclientMessageBuddyGroup Message;
    Message.mutable_add()->set_name(pAction->getGroupName().toStdString());
    emit sendBuddyGroup(Message);
}

void TVipGameActionHandler::handleRemoveVipGroupGameAction(
    std::shared_ptr<norva::input::TGameActionRemoveVipGroup> pAction)
{
    if (!pAction)
    {
        return;
    }
    // Without a match the lookup gives the empty group (id 255), whose id goes to the server as it is;
    // the server answers with the groups it keeps.
    const TVipGroupData Group = m_pStorage->getVipGroupByName(pAction->getGroupName());
    norva::protobuf::protocol::GameclientMessageBuddyGroup Message;
    Message.mutable_remove()->set_group_id(Group.groupId);
    emit sendBuddyGroup(Message);
}

void TVipGameActionHandler::handleRequestVipGroupUpdateGameAction(
    std::shared_ptr<norva::input::TGameActionRequestVipGroupUpdate> pAction)
{
    if (!pAction)
    {
        return;
    }
    const TVipGroupData& Group = pAction->getGroupData();
    norva::protobuf::protocol::GameclientMessageBuddyGroup Message;
    auto* const pEdit = Message.mutable_edit();
    pEdit->set_group_id(Group.groupId);
    pEdit->set_name(Group.name.toStdString());
    emit sendBuddyGroup(Message);
}

} // namespace norva::creatures

#include "moc_vipgameactionhandler.cpp"
