#pragma once

#include "game/blessingdialogdata.h"

#include <QObject>

namespace norva::protobuf::protocol
{
class GameclientMessageBlessingsDialog;
class GameserverMessageBlessingsDialog;
} // namespace norva::protobuf::protocol

namespace norva::game
{

// The session's handler of the blessings dialog: asks the server for the dialog's data and hands
// the answer to the blessings dialog controller.
class TBlessingsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TBlessingsProtocolMessageHandler();
    ~TBlessingsProtocolMessageHandler() override;

    // Asks the server for the dialog's data; the player opened the blessings dialog.
    void sendBlessingsDialogRequest();

    // The dialog's data of a server message. Throws std::invalid_argument "Invalid enum value" for
    // a value that is no single blessing bit and "invalid enum value" for a history usage kind
    // outside 0 to 6.
    static TBlessingDialogData
    readBlessingDialogData(const norva::protobuf::protocol::GameserverMessageBlessingsDialog& Message);

signals:
    void sendBlessingsDialog(const norva::protobuf::protocol::GameclientMessageBlessingsDialog& BlessingsDialogMessage);
    void requestBlessingsDialog(norva::game::TBlessingDialogData BlessingDialogData);

public slots:
    // A message the handler cannot read throws out of the slot; nothing is emitted then, and the
    // session logs the message as dropped.
    void handleBlessingsDialogMessage(
        const norva::protobuf::protocol::GameserverMessageBlessingsDialog& BlessingsDialogMessage);
};

} // namespace norva::game
