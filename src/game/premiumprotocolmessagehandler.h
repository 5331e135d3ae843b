#pragma once

#include "game/premiumfeature.h"

#include <QObject>

#include <memory>
#include <vector>

namespace norva::protobuf::protocol
{
class GameserverMessagePremiumTrigger;
class GameserverMessagePlayerDataBasic;
} // namespace norva::protobuf::protocol

namespace norva::game
{

class TPremiumTimeStorage;

// The session's handler of the premium features to advertise and of the premium part of the
// basic player data. Holds the client's premium time storage only while its session is current.
class TPremiumProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TPremiumProtocolMessageHandler();
    ~TPremiumProtocolMessageHandler() override;

    // An empty pointer is allowed: the premium data then goes nowhere.
    virtual void setPremiumTimeStorage(const std::shared_ptr<TPremiumTimeStorage>& pPremiumTimeStorage);

signals:
    void newPremiumFeatureList(std::vector<norva::game::EPremiumFeature> PremiumFeatureList);

public slots:
    // Throws std::runtime_error "EPremiumFeature <value> couldn't be converted" for a value
    // outside the known features; nothing is emitted then.
    virtual void handlePremiumTriggerMessage(
        const norva::protobuf::protocol::GameserverMessagePremiumTrigger& PremiumTriggerMessage);
    virtual void handlePlayerDataBasicMessage(
        const norva::protobuf::protocol::GameserverMessagePlayerDataBasic& PlayerDataBasicMessage);

private:
    std::shared_ptr<TPremiumTimeStorage> m_pPremiumTimeStorage;
};

} // namespace norva::game
