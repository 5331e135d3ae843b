#pragma once

#include "game/servermodaldialogdata.h"

#include <QObject>

#include <cstdint>

namespace norva::protobuf::protocol
{
class GameclientMessageAnswerModalDialog;
class GameserverMessageShowModalDialog;
} // namespace norva::protobuf::protocol

namespace norva::game
{

// The session's handler of the server's modal dialogs: hands each dialog to the dialog
// controller and sends the player's answer back.
class TServerModalDialogProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TServerModalDialogProtocolMessageHandler();
    ~TServerModalDialogProtocolMessageHandler() override;

    // The answer with all three ids set; 255 stands for a button or choice the player did not pick.
    void answerModalDialog(std::uint32_t DialogId, std::uint32_t ButtonId, std::uint32_t ChoiceId);

signals:
    void openModalDialog(norva::game::TServerModalDialogData RequestedDialog);
    void sendAnswerModalDialog(
        const norva::protobuf::protocol::GameclientMessageAnswerModalDialog& AnswerModalDialogMessage);

public slots:
    virtual void handleShowModalDialogMessage(
        const norva::protobuf::protocol::GameserverMessageShowModalDialog& ShowModalDialogMessage);
};

} // namespace norva::game
