#pragma once

#include "protobuf/protocol/gameclient_character.pb.h"

#include <QObject>

#include <memory>

namespace norva::input
{
class IGameAction;
class TGameActionChangeTrackedQuestflags;
} // namespace norva::input

namespace norva::questlog
{

class TQuestLogStorage;

// Turns a change of the tracked quest flags (game action 249) into the complete set of ids the
// character shall track, sent ascending; the storage changes only when the server answers.
// GUI thread only.
class TQuestLogGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TQuestLogGameActionHandler(std::shared_ptr<TQuestLogStorage> pStorage);
    ~TQuestLogGameActionHandler() override;

signals:
    void sendTrackQuestflags(const norva::protobuf::protocol::GameclientMessageTrackQuestflags& TrackQuestflagsMessage);

public slots:
    // Acts on type 249 only.
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    // Sends in every case, also when nothing changed or the set is empty.
    virtual void handleChangeTrackedQuestflagsGameAction(
        std::shared_ptr<norva::input::TGameActionChangeTrackedQuestflags> pGameAction);

private:
    std::shared_ptr<TQuestLogStorage> m_pStorage;
};

} // namespace norva::questlog
