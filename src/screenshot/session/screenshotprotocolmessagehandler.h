#pragma once

#include <QObject>

#include <memory>

namespace norva::input
{
class IGameAction;
}
namespace norva::protobuf::protocol
{
class GameserverMessageScreenshotEvent;
}

namespace norva::screenshot
{

// Turns the server's screenshot events into requests for an automatic screenshot.
class TScreenshotProtocolMessageHandler : public QObject
{
    Q_OBJECT

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // Events 1 to 12; any other throws std::runtime_error and requests nothing.
    void handleScreenshotEventMessage(
        const norva::protobuf::protocol::GameserverMessageScreenshotEvent& ScreenshotEventMessage);
};

} // namespace norva::screenshot
