#include "game/edittextprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/objectappearanceinstance.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_text.pb.h"
#include "shared/clockservice.h"

#include <stdexcept>

namespace norva::game
{

namespace
{

namespace pb = norva::protobuf::protocol;

// The protocol's list types and the client's have the same numbers, 0 to 3.
EEditListType convertListType(int Value)
{
    if (Value < 0 || Value > static_cast<int>(EEditListType::LIST_TYPE_NAME_DOOR))
    {
        throw std::invalid_argument("Invalid enum value");
    }
    return static_cast<EEditListType>(Value);
}

pb::LIST_TYPE convertListTypeToProtobuf(EEditListType Type)
{
    const int Value = static_cast<int>(Type);
    if (Value < 0 || Value > static_cast<int>(pb::LIST_TYPE_NAME_DOOR))
    {
        throw std::invalid_argument("Invalid enum value");
    }
    return static_cast<pb::LIST_TYPE>(Value);
}

} // namespace

TEditTextProtocolMessageHandler::TEditTextProtocolMessageHandler(
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pAppearanceInstanceFactory(std::move(pFactory))
    , m_pClockService(std::move(pClockService))
{
    qRegisterMetaType<EEditListType>("norva::game::EEditListType");
    qRegisterMetaType<TEditIdentifier>("norva::game::TEditIdentifier");
}

TEditTextProtocolMessageHandler::~TEditTextProtocolMessageHandler() = default;

void TEditTextProtocolMessageHandler::sendEditListAnswer(TEditIdentifier Identifier, const QString& Text,
                                                         EEditListType Type)
{
    pb::GameclientMessageEditList Message;
    Message.set_edit_identifier(Identifier);
    Message.set_text(Text.toStdString());
    Message.set_list_type(convertListTypeToProtobuf(Type));
    emit sendEditList(Message);
}

void TEditTextProtocolMessageHandler::handleEditTextMessage(const pb::GameserverMessageEditText& EditTextMessage)
{
    const ::shared::TMilliseconds Now = m_pClockService->elapsedMilliseconds();
    // An absent object reads as the empty default instance.
    const std::shared_ptr<appearances::TAppearanceInstance> pInstance = m_pAppearanceInstanceFactory->createFromMessage(
        EditTextMessage.object(), worldmap::TWorldMapCoordinate(0, 0, 0), {Now, 0});
    emit requestEditTextDialog(EditTextMessage.edit_id(), QString::fromStdString(EditTextMessage.text()),
                               static_cast<size_t>(EditTextMessage.max_text_length()),
                               std::dynamic_pointer_cast<appearances::TObjectAppearanceInstance>(pInstance),
                               QString::fromStdString(EditTextMessage.author()), EditTextMessage.recently_traded(),
                               QString::fromStdString(EditTextMessage.date()));
}

void TEditTextProtocolMessageHandler::handleEditListMessage(const pb::GameserverMessageEditList& EditListMessage)
{
    // Values the schema does not declare are kept as read, so they are checked here; an unknown
    // one throws before anything is emitted.
    const EEditListType Type = convertListType(static_cast<int>(EditListMessage.list_type()));
    emit requestEditListDialog(EditListMessage.edit_id(), QString::fromStdString(EditListMessage.text()), Type);
}

void TEditTextProtocolMessageHandler::handleEditGuildMessageMessage(
    const pb::GameserverMessageEditGuildMessage& EditGuildMessageMessage)
{
    emit requestEditGuildMessageDialog(QString::fromStdString(EditGuildMessageMessage.text()));
}

} // namespace norva::game

#include "moc_edittextprotocolmessagehandler.cpp"
