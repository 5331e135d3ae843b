#pragma once

#include "news/newsenums.h"

#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_text.pb.h"

#include <QObject>

#include <memory>

namespace norva::news
{

class TNewsStorage;

// The news feature's messages of one game session: the server's notice that news wait, the login
// value for the client-wide news storage, and the report that the player read an entry. The news
// dialog hands it the storage when it connects to the session. GUI thread only.
class TNewsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TNewsProtocolMessageHandler();
    ~TNewsProtocolMessageHandler() override;

    virtual void setNewsStorage(std::shared_ptr<TNewsStorage> pNewsStorage);
    virtual void markGameNewsAsRead(norva::news::TNewsEntryID NewsEntryID, bool SelectedActively);

    const std::shared_ptr<TNewsStorage>& getNewsStorage() const { return m_pNewsStorage; }

signals:
    void sendMarkGameNewsAsRead(
        const norva::protobuf::protocol::GameclientMessageMarkGameNewsAsRead& MarkGameNewsAsReadMessage);
    // Regular news always; a special type only once an entry of it is stored, so that the dialog
    // has something to open.
    void showGameNewsMessage(norva::news::ENewsType NewsType, bool NotificationOnly);

public slots:
    void handleShowGameNewsMessage(const norva::protobuf::protocol::GameserverMessageShowGameNews& ShowGameNewsMessage);
    void handleLoginSuccessMessage(const norva::protobuf::protocol::GameserverMessageLoginSuccess& LoginSuccessMessage);

private:
    std::shared_ptr<TNewsStorage> m_pNewsStorage;
};

} // namespace norva::news
