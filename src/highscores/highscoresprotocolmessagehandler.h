#pragma once

#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "protobuf/protocol/gameserver_highscores.pb.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace norva::highscores
{

class THighscoresStorage;

// Turns the dialog's highscores requests into client messages and the server's answers into the
// state of the session's highscores storage. An enumeration value outside its table throws before
// anything is stored. GUI thread only.
class THighscoresProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit THighscoresProtocolMessageHandler(std::shared_ptr<THighscoresStorage> pStorage);
    ~THighscoresProtocolMessageHandler() override;

    // One request for a page of 20 rows. An empty world name asks for all worlds, "OWN" for the
    // player's own world; empty world types do not filter. A world type outside 0 to 4 throws
    // std::invalid_argument "invalid game world type enum value", a vocation filter outside -1
    // to 4 std::runtime_error "unhandled enum value"; either sends nothing.
    void requestHighscores(int RequestType, int Page, int CategoryId, const QString& WorldName, int VocationFilter,
                           const std::vector<int>& WorldTypes);

signals:
    void sendHighscoresMessage(const norva::protobuf::protocol::GameclientMessageHighscores& Message);

public slots:
    void handleHighscoresMessage(const norva::protobuf::protocol::GameserverMessageHighscores& Message);

private:
    std::shared_ptr<THighscoresStorage> m_pStorage;
};

} // namespace norva::highscores
