#pragma once

#include <QObject>

#include <memory>

namespace norva::chat
{

class TChatChannelIdentifierBase;

// One open chat channel: its identifier and the state the chat window and the menus ask about.
// Created by the channel storage. GUI thread only.
class TChatChannel : public QObject
{
    Q_OBJECT

public:
    explicit TChatChannel(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier);
    ~TChatChannel() override;

    virtual std::shared_ptr<TChatChannelIdentifierBase> getIdentifier() const;
    virtual bool isClosed() const;
    // Announces only a change.
    virtual void setClosed(bool Closed);
    // Always true for the server log itself.
    virtual bool receivesServerLog() const;
    // Announces only a change.
    virtual void setServerLogSubscription(bool Subscribed);
    // The player's own private channel, where the player may invite and exclude.
    virtual bool isOwnChannel() const;
    virtual void setOwnChannel(bool OwnChannel);
    virtual bool isShownAsSecondary() const;
    virtual void setShownAsSecondary(bool ShownAsSecondary);

signals:
    void serverLogSubscriptionChanged();
    void isClosedChanged();

private:
    std::shared_ptr<TChatChannelIdentifierBase> m_pIdentifier;
    bool m_Closed = false;
    bool m_ServerLogSubscription = false;
    bool m_OwnChannel = false;
    bool m_ShownAsSecondary = false;
};

} // namespace norva::chat
