#pragma once

#include "chat/chatentry.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>

namespace norva::chat
{

class TChatChannelIdentifierBase;

// The entry a tutorial points at: the newest entry whose text holds "{keyword}".
struct TKeywordGuiTutorialMarkerInfo
{
    int32_t markerId = 0;
    QString keyword;
    TChatEntryID entryId = 0;
};

// One open chat channel: its identifier, a bounded log of numbered entries (oldest first) and the
// state the chat window and the menus ask about. Entry ids keep growing for the channel's life:
// the oldest held entry has the first id, the newest first id + count - 1. Created by the channel
// storage. GUI thread only.
class TChatChannel : public QObject
{
    Q_OBJECT

public:
    TChatChannel(uint32_t MaxEntries, std::shared_ptr<TChatChannelIdentifierBase> pIdentifier);
    ~TChatChannel() override;

    virtual std::shared_ptr<TChatChannelIdentifierBase> getIdentifier() const;
    // Drops the oldest entry first when the channel holds its most.
    virtual void addEntry(const TChatEntry& Entry);
    virtual void removeOldestEntry();
    // Keeps the numbering: the next entry continues after the last one dropped.
    virtual void clearEntries();
    // Id must lie in [first id, after-last id).
    virtual TChatEntry getEntry(TChatEntryID Id) const;
    virtual uint32_t getEntryCount() const;
    virtual TChatEntryID getFirstEntryId() const;
    virtual TChatEntryID getAfterLastEntryId() const;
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
    // Marks the newest entry holding "{Keyword}"; keeps an earlier marker when none does. False
    // when the channel is empty or no marker is set afterwards.
    virtual bool setTutorialMarker(int MarkerId, const QString& Keyword);
    virtual void clearTutorialMarker();
    virtual std::shared_ptr<TKeywordGuiTutorialMarkerInfo> getTutorialMarker() const;

signals:
    void idRangeChanged(norva::chat::TChatEntryID FirstId, norva::chat::TChatEntryID AfterLastId);
    void serverLogSubscriptionChanged();
    void isClosedChanged();
    void chatEntryAdded(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifiere);
    void tutorialMarkerChanged();

private:
    // Clears a marker whose entry is no longer held.
    void dropMarkerBeforeFirstEntry();

    uint32_t m_MaxEntries;
    std::shared_ptr<TChatChannelIdentifierBase> m_pIdentifier;
    std::deque<TChatEntry> m_Entries;
    TChatEntryID m_FirstEntryId = 0;
    bool m_Closed = false;
    bool m_ServerLogSubscription = false;
    bool m_OwnChannel = false;
    bool m_ShownAsSecondary = false;
    std::shared_ptr<TKeywordGuiTutorialMarkerInfo> m_pTutorialMarker;
};

} // namespace norva::chat
