#include "game/premiumprotocolmessagehandler.h"

#include "game/premiumtimestorage.h"
#include "protobuf/protocol/gameserver_player.pb.h"

#include <stdexcept>

namespace norva::game
{

TPremiumProtocolMessageHandler::TPremiumProtocolMessageHandler()
{
    // The feature list by the name the signal's signature uses, for queued connections.
    qRegisterMetaType<std::vector<EPremiumFeature>>("std::vector<norva::game::EPremiumFeature>");
}

TPremiumProtocolMessageHandler::~TPremiumProtocolMessageHandler() = default;

void TPremiumProtocolMessageHandler::setPremiumTimeStorage(
    const std::shared_ptr<TPremiumTimeStorage>& pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = pPremiumTimeStorage;
}

void TPremiumProtocolMessageHandler::handlePremiumTriggerMessage(
    const norva::protobuf::protocol::GameserverMessagePremiumTrigger& PremiumTriggerMessage)
{
    std::vector<EPremiumFeature> Features;
    Features.reserve(static_cast<std::size_t>(PremiumTriggerMessage.features_size()));
    for (int Index = 0; Index < PremiumTriggerMessage.features_size(); ++Index)
    {
        // Values the schema does not declare are kept as read, so they are checked here.
        const int Value = static_cast<int>(PremiumTriggerMessage.features(Index));
        if (Value < 0 || Value >= PremiumFeatureCount)
        {
            throw std::runtime_error(
                QStringLiteral("EPremiumFeature %1 couldn't be converted").arg(Value).toStdString());
        }
        Features.push_back(static_cast<EPremiumFeature>(Value));
    }
    emit newPremiumFeatureList(Features);
}

void TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage(
    const norva::protobuf::protocol::GameserverMessagePlayerDataBasic& PlayerDataBasicMessage)
{
    if (m_pPremiumTimeStorage)
    {
        m_pPremiumTimeStorage->setPremiumTime(PlayerDataBasicMessage.is_premium(),
                                              PlayerDataBasicMessage.premium_until());
    }
}

} // namespace norva::game

#include "moc_premiumprotocolmessagehandler.cpp"
