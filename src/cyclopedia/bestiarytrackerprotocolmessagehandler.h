#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace norva::protobuf::protocol
{
class GameclientMessageTrackBestiaryRace;
class GameserverMessageBestiaryTracker;
} // namespace norva::protobuf::protocol

namespace norva::cyclopedia
{

class TBestiaryTrackerStorage;

// The bestiary tracker's protocol: the server's whole list of tracked races into the storage,
// and the player's request to start or stop tracking a race. A request changes nothing here;
// the list changes when the server answers. GUI thread only.
class TBestiaryTrackerProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TBestiaryTrackerProtocolMessageHandler(std::shared_ptr<TBestiaryTrackerStorage> pStorage);
    ~TBestiaryTrackerProtocolMessageHandler() override;

    void trackBestiaryRace(std::uint16_t RaceId, bool Track);

signals:
    void sendTrackBestiaryRace(const norva::protobuf::protocol::GameclientMessageTrackBestiaryRace& Message);

public slots:
    void handleBestiaryTrackerMessage(const norva::protobuf::protocol::GameserverMessageBestiaryTracker& Message);

private:
    std::shared_ptr<TBestiaryTrackerStorage> m_pStorage;
};

} // namespace norva::cyclopedia
