#pragma once

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameserver_outfit.pb.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace norva::input
{
class IGameAction;
}

namespace norva::traceroptions
{

class TTracerOptionsStorage;

// The server's location-search options into the storage, the client message that asks for new
// ones, and the notice that an attempt to locate the player was suppressed. The lists of both
// messages are changes (names added and removed), never whole lists. GUI thread only.
class TTracerOptionsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    using TNameList = std::vector<QString>;

    explicit TTracerOptionsProtocolMessageHandler(std::shared_ptr<TTracerOptionsStorage> pStorage);
    ~TTracerOptionsProtocolMessageHandler() override;

    // Sends all six flags (false included) and the four lists in their order; the storage stays
    // as it is until the server answers.
    virtual void sendUpdateTracerOptions(bool AllowEveryone, bool AllowGuild, bool AllowParty, bool AllowVIPs,
                                         bool AllowCharacterWhitelist, bool AllowGuildWhitelist,
                                         const TNameList& AddedCharacters, const TNameList& RemovedCharacters,
                                         const TNameList& AddedGuilds, const TNameList& RemovedGuilds);

signals:
    void sendSetTracerOptions(const norva::protobuf::protocol::GameclientMessageUpdateTracerOptions& Message);
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // Publishes the suppressed-search action (261); stores nothing.
    void handleTracerSuppressedMessage(const norva::protobuf::protocol::GameserverMessageTracerSuppressed& Message);
    // Flags first, then the character whitelist's additions and removals, then the guild
    // whitelist's: a name both added and removed ends up off the list. A message without options
    // clears every flag and changes no list.
    void
    handleUpdateTracerOptionsMessage(const norva::protobuf::protocol::GameserverMessageUpdateTracerOptions& Message);

private:
    std::shared_ptr<TTracerOptionsStorage> m_pStorage;
};

} // namespace norva::traceroptions
