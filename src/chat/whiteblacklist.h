#pragma once

#include "chat/chatmessagemode.h"
#include "chat/vipnames.h"
#include "chat/whiteblacklistentry.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace norva::config
{
class TClientOptions;
}

namespace norva::chat
{

// The player's chat ignore list (black list) and allow list (white list) with their switches.
// Names are compared case-insensitively and each list holds a name once, sorted by its lower-cased
// form. The permanent names are read from and written back to the client options; the switches and
// the other names last for the program run. One per program run. GUI thread only.
class TWhiteBlacklist : public QObject
{
    Q_OBJECT

public:
    // Without client options every change lives in memory only. The permanent names are read at once.
    explicit TWhiteBlacklist(std::shared_ptr<norva::config::TClientOptions> pClientOptions);

    // The VIP list of the current game session, or none; isAllowed asks it while allowVips is set.
    // Held weakly: the list goes with its session.
    virtual void setGameSessionVipNames(const std::shared_ptr<const IVipNames>& pVipNames);

    // Replace an entry of the same name, keep the list sorted and save.
    virtual void addBlacklistEntry(const QString& Name, bool Permanently);
    // Saves only when an entry was removed.
    virtual void removeBlacklistEntry(const QString& Name);
    virtual std::vector<TWhiteBlacklistEntry> blacklist() const;
    virtual void addWhitelistEntry(const QString& Name, bool Permanently);
    virtual std::vector<TWhiteBlacklistEntry> whitelist() const;
    // Replaces both lists (a later entry replaces an earlier one of the same name), sorts and saves.
    virtual void setLists(const std::vector<TWhiteBlacklistEntry>& WhitelistEntries,
                          const std::vector<TWhiteBlacklistEntry>& BlacklistEntries);
    // Replaces both lists by the names stored in the client options, all permanent; saves nothing.
    virtual void loadFromClientOptions();
    // Hands the permanent names of both lists, in list order, to the client options.
    virtual void saveToClientOptions();

    // The three filters emit messageFiltered whenever they answer true.
    virtual bool isNameIgnored(const QString& Name);
    virtual bool isYellIgnored(const QString& Name);
    virtual bool isPrivateMessageIgnored(const QString& Name);
    // Whether the black list holds the name, whatever the switches.
    virtual bool isBlacklisted(const QString& Name) const;
    // Whether the white list, or with allowVips the session's VIP list, protects the name; only
    // while the white list is active.
    virtual bool isAllowed(const QString& Name) const;
    // Messages of non-player characters, gamemasters and barks are never ignored.
    virtual bool isModeNeverIgnored(EChatmessageMode Mode) const;

    // The switches: plain values, no signal, nothing saved.
    virtual bool blacklistActive() const;
    virtual void setBlacklistActive(bool Active);
    virtual bool whitelistActive() const;
    virtual void setWhitelistActive(bool Active);
    virtual bool ignoreYelling() const;
    virtual void setIgnoreYelling(bool Ignore);
    virtual bool ignorePrivateMessages() const;
    virtual void setIgnorePrivateMessages(bool Ignore);
    virtual bool allowVips() const;
    virtual void setAllowVips(bool Allow);

signals:
    void messageFiltered();

private:
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::vector<TWhiteBlacklistEntry> m_Blacklist;
    std::vector<TWhiteBlacklistEntry> m_Whitelist;
    bool m_BlacklistActive = true;
    bool m_WhitelistActive = true;
    bool m_IgnoreYelling = false;
    bool m_IgnorePrivateMessages = false;
    bool m_AllowVips = false;
    std::weak_ptr<const IVipNames> m_pVipNames;
};

} // namespace norva::chat
