#include "tutorial/tutorialprotocolmessagehandler.h"

#include "input/actions/gameactiontutorialhints.h"

namespace norva::tutorial
{

namespace
{

constexpr uint32_t FirstHint = 1;
constexpr uint32_t LastHint = 6;

} // namespace

TTutorialProtocolMessageHandler::TTutorialProtocolMessageHandler() = default;

TTutorialProtocolMessageHandler::~TTutorialProtocolMessageHandler() = default;

void TTutorialProtocolMessageHandler::handleTutorialHintMessage(
    const norva::protobuf::protocol::GameserverMessageTutorialHint& TutorialHintMessage)
{
    const uint32_t HintId = TutorialHintMessage.hint_id();
    if (HintId < FirstHint || HintId > LastHint)
    {
        return;
    }
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionShowTutorialHint>(static_cast<uint8_t>(HintId - FirstHint)));
}

} // namespace norva::tutorial

#include "moc_tutorialprotocolmessagehandler.cpp"
