#include "chat/whiteblacklist.h"

#include "config/clientoptions.h"

#include <algorithm>

namespace norva::chat
{
namespace
{

bool sameName(const QString& Left, const QString& Right)
{
    return Left.toLower() == Right.toLower();
}

bool contains(const std::vector<TWhiteBlacklistEntry>& List, const QString& Name)
{
    return std::any_of(List.begin(), List.end(),
                       [&Name](const TWhiteBlacklistEntry& Entry) { return sameName(Entry.name, Name); });
}

// Removes every entry of the name; true when there was one.
bool removeName(std::vector<TWhiteBlacklistEntry>& List, const QString& Name)
{
    const auto NewEnd = std::remove_if(
        List.begin(), List.end(), [&Name](const TWhiteBlacklistEntry& Entry) { return sameName(Entry.name, Name); });
    const bool Removed = NewEnd != List.end();
    List.erase(NewEnd, List.end());
    return Removed;
}

void putEntry(std::vector<TWhiteBlacklistEntry>& List, const TWhiteBlacklistEntry& Entry)
{
    removeName(List, Entry.name);
    List.push_back(Entry);
}

void sortByLowerCaseName(std::vector<TWhiteBlacklistEntry>& List)
{
    std::sort(List.begin(), List.end(),
              [](const TWhiteBlacklistEntry& Left, const TWhiteBlacklistEntry& Right)
              { return Left.name.toLower() < Right.name.toLower(); });
}

std::vector<TWhiteBlacklistEntry> entriesOf(const std::vector<TWhiteBlacklistEntry>& Entries)
{
    std::vector<TWhiteBlacklistEntry> List;
    for (const TWhiteBlacklistEntry& Entry : Entries)
    {
        putEntry(List, Entry);
    }
    sortByLowerCaseName(List);
    return List;
}

std::vector<TWhiteBlacklistEntry> permanentEntriesOf(const std::vector<QString>& Names)
{
    std::vector<TWhiteBlacklistEntry> Entries;
    for (const QString& Name : Names)
    {
        if (!Name.isEmpty())
        {
            Entries.push_back(TWhiteBlacklistEntry{Name, true});
        }
    }
    return entriesOf(Entries);
}

std::vector<QString> permanentNamesOf(const std::vector<TWhiteBlacklistEntry>& List)
{
    std::vector<QString> Names;
    for (const TWhiteBlacklistEntry& Entry : List)
    {
        if (Entry.permanently)
        {
            Names.push_back(Entry.name);
        }
    }
    return Names;
}

} // namespace

TWhiteBlacklist::TWhiteBlacklist(std::shared_ptr<norva::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
    TWhiteBlacklist::loadFromClientOptions();
}

void TWhiteBlacklist::addBlacklistEntry(const QString& Name, bool Permanently)
{
    putEntry(m_Blacklist, TWhiteBlacklistEntry{Name, Permanently});
    sortByLowerCaseName(m_Blacklist);
    saveToClientOptions();
}

void TWhiteBlacklist::removeBlacklistEntry(const QString& Name)
{
    if (removeName(m_Blacklist, Name))
    {
        saveToClientOptions();
    }
}

std::vector<TWhiteBlacklistEntry> TWhiteBlacklist::blacklist() const
{
    return m_Blacklist;
}

void TWhiteBlacklist::addWhitelistEntry(const QString& Name, bool Permanently)
{
    putEntry(m_Whitelist, TWhiteBlacklistEntry{Name, Permanently});
    sortByLowerCaseName(m_Whitelist);
    saveToClientOptions();
}

std::vector<TWhiteBlacklistEntry> TWhiteBlacklist::whitelist() const
{
    return m_Whitelist;
}

void TWhiteBlacklist::setLists(const std::vector<TWhiteBlacklistEntry>& WhitelistEntries,
                               const std::vector<TWhiteBlacklistEntry>& BlacklistEntries)
{
    m_Whitelist = entriesOf(WhitelistEntries);
    m_Blacklist = entriesOf(BlacklistEntries);
    saveToClientOptions();
}

void TWhiteBlacklist::loadFromClientOptions()
{
    if (!m_pClientOptions)
    {
        return;
    }
    const norva::config::TWhiteBlacklistOptions& Options = m_pClientOptions->getWhiteBlacklistOptions();
    m_Blacklist = permanentEntriesOf(Options.blacklistedNames);
    m_Whitelist = permanentEntriesOf(Options.whitelistedNames);
}

void TWhiteBlacklist::saveToClientOptions()
{
    if (!m_pClientOptions)
    {
        return;
    }
    norva::config::TWhiteBlacklistOptions Options;
    Options.blacklistedNames = permanentNamesOf(m_Blacklist);
    Options.whitelistedNames = permanentNamesOf(m_Whitelist);
    m_pClientOptions->setWhiteBlacklistOptions(Options);
}

bool TWhiteBlacklist::isNameIgnored(const QString& Name)
{
    const bool Ignored = m_BlacklistActive && !isAllowed(Name) && isBlacklisted(Name);
    if (Ignored)
    {
        emit messageFiltered();
    }
    return Ignored;
}

bool TWhiteBlacklist::isYellIgnored(const QString& Name)
{
    const bool Ignored = m_BlacklistActive && m_IgnoreYelling && !isAllowed(Name);
    if (Ignored)
    {
        emit messageFiltered();
    }
    return Ignored;
}

bool TWhiteBlacklist::isPrivateMessageIgnored(const QString& Name)
{
    const bool Ignored = m_BlacklistActive && m_IgnorePrivateMessages && !isAllowed(Name);
    if (Ignored)
    {
        emit messageFiltered();
    }
    return Ignored;
}

bool TWhiteBlacklist::isBlacklisted(const QString& Name) const
{
    return contains(m_Blacklist, Name);
}

void TWhiteBlacklist::setGameSessionVipNames(const std::shared_ptr<const IVipNames>& pVipNames)
{
    m_pVipNames = pVipNames;
}

bool TWhiteBlacklist::isAllowed(const QString& Name) const
{
    if (!m_WhitelistActive)
    {
        return false;
    }
    if (contains(m_Whitelist, Name))
    {
        return true;
    }
    // Without a session's VIP list no VIP name is allowed.
    const auto pVipNames = m_pVipNames.lock();
    return m_AllowVips && pVipNames && pVipNames->hasVipNamed(Name);
}

bool TWhiteBlacklist::isModeNeverIgnored(EChatmessageMode Mode) const
{
    switch (Mode)
    {
    case EChatmessageMode::NpcFromStartBlock:
    case EChatmessageMode::NpcFrom:
    case EChatmessageMode::GamemasterBroadcast:
    case EChatmessageMode::GamemasterChannel:
    case EChatmessageMode::GamemasterPrivateFrom:
    case EChatmessageMode::BarkLow:
    case EChatmessageMode::BarkLoud:
    case EChatmessageMode::BarkLogged:
        return true;
    default:
        return false;
    }
}

bool TWhiteBlacklist::blacklistActive() const
{
    return m_BlacklistActive;
}

void TWhiteBlacklist::setBlacklistActive(bool Active)
{
    m_BlacklistActive = Active;
}

bool TWhiteBlacklist::whitelistActive() const
{
    return m_WhitelistActive;
}

void TWhiteBlacklist::setWhitelistActive(bool Active)
{
    m_WhitelistActive = Active;
}

bool TWhiteBlacklist::ignoreYelling() const
{
    return m_IgnoreYelling;
}

void TWhiteBlacklist::setIgnoreYelling(bool Ignore)
{
    m_IgnoreYelling = Ignore;
}

bool TWhiteBlacklist::ignorePrivateMessages() const
{
    return m_IgnorePrivateMessages;
}

void TWhiteBlacklist::setIgnorePrivateMessages(bool Ignore)
{
    m_IgnorePrivateMessages = Ignore;
}

bool TWhiteBlacklist::allowVips() const
{
    return m_AllowVips;
}

void TWhiteBlacklist::setAllowVips(bool Allow)
{
    m_AllowVips = Allow;
}

} // namespace norva::chat

#include "moc_whiteblacklist.cpp"
