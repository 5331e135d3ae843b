#include "screenshot/session/screenshotprotocolmessagehandler.h"

#include "input/actions/gameactiontakeautomaticscreenshot.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"

#include <QString>

#include <stdexcept>

namespace norva::screenshot
{

void TScreenshotProtocolMessageHandler::handleScreenshotEventMessage(
    const norva::protobuf::protocol::GameserverMessageScreenshotEvent& ScreenshotEventMessage)
{
    const int Event = ScreenshotEventMessage.event();
    if (Event < 1 || Event > 12)
    {
        throw std::runtime_error(
            QStringLiteral("EScreenshotEventType %1 couldn't be converted").arg(Event).toStdString());
    }
    emit publishGameAction(std::make_shared<norva::input::TGameActionTakeAutomaticScreenshot>(uint8_t(Event)));
}

} // namespace norva::screenshot

#include "moc_screenshotprotocolmessagehandler.cpp"
