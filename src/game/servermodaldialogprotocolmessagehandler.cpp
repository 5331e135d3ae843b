#include "game/servermodaldialogprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"

namespace norva::game
{

namespace
{

std::vector<TServerModalDialogData::TLabelledId>
readLabelledIds(const google::protobuf::RepeatedPtrField<norva::protobuf::protocol::LabelValuePair>& Pairs)
{
    std::vector<TServerModalDialogData::TLabelledId> Result;
    Result.reserve(static_cast<std::size_t>(Pairs.size()));
    for (const auto& Pair : Pairs)
    {
        Result.push_back({static_cast<int>(Pair.value()), QString::fromStdString(Pair.label())});
    }
    return Result;
}

} // namespace

TServerModalDialogProtocolMessageHandler::TServerModalDialogProtocolMessageHandler()
{
    qRegisterMetaType<TServerModalDialogData>("norva::game::TServerModalDialogData");
}

TServerModalDialogProtocolMessageHandler::~TServerModalDialogProtocolMessageHandler() = default;

void TServerModalDialogProtocolMessageHandler::answerModalDialog(std::uint32_t DialogId, std::uint32_t ButtonId,
                                                                 std::uint32_t ChoiceId)
{
    norva::protobuf::protocol::GameclientMessageAnswerModalDialog Message;
    Message.set_dialog_id(DialogId);
    Message.set_button_id(ButtonId);
    Message.set_choice_id(ChoiceId);
    emit sendAnswerModalDialog(Message);
}

void TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage(
    const norva::protobuf::protocol::GameserverMessageShowModalDialog& ShowModalDialogMessage)
{
    TServerModalDialogData Dialog;
    Dialog.dialogId = ShowModalDialogMessage.dialog_id();
    Dialog.title = QString::fromStdString(ShowModalDialogMessage.title());
    Dialog.text = QString::fromStdString(ShowModalDialogMessage.message());
    // The dialog's enter button is the one of field 7 and its escape button the one of field 6,
    // whatever the schema's names of the two fields say.
    Dialog.defaultEnterButton = static_cast<int>(ShowModalDialogMessage.default_enter_button());
    Dialog.defaultEscapeButton = static_cast<int>(ShowModalDialogMessage.default_escape_button());
    Dialog.keepOpen = ShowModalDialogMessage.priority();
    Dialog.buttons = readLabelledIds(ShowModalDialogMessage.buttons());
    Dialog.choices = readLabelledIds(ShowModalDialogMessage.choices());
    emit openModalDialog(std::move(Dialog));
}

} // namespace norva::game

#include "moc_servermodaldialogprotocolmessagehandler.cpp"
