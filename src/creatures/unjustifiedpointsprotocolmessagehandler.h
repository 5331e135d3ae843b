#pragma once

#include <QObject>

#include <memory>

namespace norva::protobuf::protocol
{
class GameserverMessagePvpSituations;
class GameserverMessageUnjustifiedPoints;
} // namespace norva::protobuf::protocol

namespace norva::creatures
{

class TUnjustifiedPointsStorage;

// Copies the server's figures on unjustified kills and open PvP situations into the session's
// unjustified-points storage, each figure cut to its low byte. An absent period record reads as
// zeros. GUI thread only.
class TUnjustifiedPointsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TUnjustifiedPointsProtocolMessageHandler(std::shared_ptr<TUnjustifiedPointsStorage> pStorage);
    ~TUnjustifiedPointsProtocolMessageHandler() override;

public slots:
    virtual void handleUnjustifiedPoints(
        const norva::protobuf::protocol::GameserverMessageUnjustifiedPoints& UnjustifiedPointsMessage);
    virtual void
    handlePvpSituations(const norva::protobuf::protocol::GameserverMessagePvpSituations& PvpSituationsMessage);

private:
    std::shared_ptr<TUnjustifiedPointsStorage> m_pStorage;
};

} // namespace norva::creatures
