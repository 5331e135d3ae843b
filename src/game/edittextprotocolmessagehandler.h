#pragma once

#include "game/editidentifier.h"
#include "game/editlisttype.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>

namespace shared
{
class IClockService;
} // namespace shared

namespace norva::appearances
{
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace norva::appearances

namespace norva::protobuf::protocol
{
class GameclientMessageEditGuildMessage;
class GameclientMessageEditList;
class GameclientMessageEditText;
class GameserverMessageEditGuildMessage;
class GameserverMessageEditList;
class GameserverMessageEditText;
} // namespace norva::protobuf::protocol

namespace norva::game
{

// The session's handler of the server's requests to edit a text, a name list or the guild
// message: hands each request to the edit-text dialog controller, which sends the edited text back
// through the send signals (a list through sendEditListAnswer). Keeps nothing between messages.
class TEditTextProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TEditTextProtocolMessageHandler(std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory,
                                    std::shared_ptr<::shared::IClockService> pClockService);
    ~TEditTextProtocolMessageHandler() override;

    // Sends an edited list. Throws std::invalid_argument "Invalid enum value" for a list type
    // outside 0 to 3; nothing is sent then.
    void sendEditListAnswer(norva::game::TEditIdentifier Identifier, const QString& Text,
                            norva::game::EEditListType Type);

signals:
    void sendEditText(const norva::protobuf::protocol::GameclientMessageEditText& EditTextMessage);
    void sendEditList(const norva::protobuf::protocol::GameclientMessageEditList& EditListMessage);
    void
    sendEditGuildMessage(const norva::protobuf::protocol::GameclientMessageEditGuildMessage& EditGuildMessageMessage);
    void requestEditTextDialog(norva::game::TEditIdentifier EditIdentifier, QString Text, size_t MaximumTextLength,
                               std::shared_ptr<norva::appearances::TObjectAppearanceInstance> pAppearanceInstance,
                               QString TextAuthor, bool RecentlyTraded, QString TextDate);
    void requestEditListDialog(norva::game::TEditIdentifier EditIdentifier, QString Text,
                               norva::game::EEditListType EditListType);
    void requestEditGuildMessageDialog(QString Text);

public slots:
    void handleEditTextMessage(const norva::protobuf::protocol::GameserverMessageEditText& EditTextMessage);
    // A list type outside 0 to 3 throws std::invalid_argument "Invalid enum value"; nothing is
    // emitted, and the session logs the message as dropped.
    void handleEditListMessage(const norva::protobuf::protocol::GameserverMessageEditList& EditListMessage);
    void handleEditGuildMessageMessage(
        const norva::protobuf::protocol::GameserverMessageEditGuildMessage& EditGuildMessageMessage);

private:
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace norva::game
