#pragma once

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_tracking.pb.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::questlog
{

class TQuestLogStorage;

// Turns the server's quest log, quest line and tracked-quest-flag messages into storage updates
// and sends the quest log's requests. Ids are cut to 16 bits and the tracking allowance to 8
// bits; nothing is reported. GUI thread only.
class TQuestLogProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TQuestLogProtocolMessageHandler(std::shared_ptr<::shared::IClockService> pClock,
                                    std::shared_ptr<TQuestLogStorage> pStorage);
    ~TQuestLogProtocolMessageHandler() override;

    virtual void requestQuestLog();
    virtual void requestQuestLine(uint32_t QuestLineId);

signals:
    void sendGetQuestLog(const norva::protobuf::protocol::GameclientMessageGetQuestLog& GetQuestLogMessage);
    void sendGetQuestLine(const norva::protobuf::protocol::GameclientMessageGetQuestLine& GetQuestLineMessage);
    // Wired like the others; tracking changes leave through the game-action handler's signal.
    void sendTrackQuestflags(const norva::protobuf::protocol::GameclientMessageTrackQuestflags& TrackQuestflagsMessage);

public slots:
    virtual void handleQuestLogMessage(const norva::protobuf::protocol::GameserverMessageQuestLog& QuestLogMessage);
    virtual void handleQuestLineMessage(const norva::protobuf::protocol::GameserverMessageQuestLine& QuestLineMessage);
    // A full list replaces the tracked list and the allowance; an update changes or appends its
    // entries, stamped with the clock's current time.
    virtual void handleTrackedQuestflagsMessage(
        const norva::protobuf::protocol::GameserverMessageTrackQuestflags& TrackedQuestflagsMessage);

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<TQuestLogStorage> m_pStorage;
};

} // namespace norva::questlog
