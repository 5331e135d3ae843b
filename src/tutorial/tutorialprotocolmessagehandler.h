#pragma once

#include "protobuf/protocol/gameserver_cyclopedia.pb.h"

#include <QObject>

#include <memory>

namespace norva::input
{
class IGameAction;
}

namespace norva::tutorial
{

// Turns the server's tutorial hint (1 to 6) into the action that opens the hint dialog with index
// 0 to 5; other values are ignored. GUI thread only.
class TTutorialProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TTutorialProtocolMessageHandler();
    ~TTutorialProtocolMessageHandler() override;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleTutorialHintMessage(const norva::protobuf::protocol::GameserverMessageTutorialHint& TutorialHintMessage);
};

} // namespace norva::tutorial
