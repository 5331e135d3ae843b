#include "traceroptions/traceroptionsstorage.h"

namespace norva::traceroptions
{

namespace
{

// Whether the set's size changed.
bool insertAll(std::set<QString>& Target, const std::set<QString>& Names)
{
    const std::size_t Before = Target.size();
    Target.insert(Names.begin(), Names.end());
    return Target.size() != Before;
}

bool eraseAll(std::set<QString>& Target, const std::set<QString>& Names)
{
    const std::size_t Before = Target.size();
    for (const QString& Name : Names)
    {
        Target.erase(Name);
    }
    return Target.size() != Before;
}

} // namespace

bool TTracerOptionsStorage::allowEveryone() const
{
    return m_AllowEveryone;
}

void TTracerOptionsStorage::setAllowEveryone(bool AllowEveryone)
{
    if (m_AllowEveryone == AllowEveryone)
    {
        return;
    }
    m_AllowEveryone = AllowEveryone;
    emit allowEveryoneChanged();
}

bool TTracerOptionsStorage::allowGuild() const
{
    return m_AllowGuild;
}

bool TTracerOptionsStorage::allowParty() const
{
    return m_AllowParty;
}

bool TTracerOptionsStorage::allowVIPs() const
{
    return m_AllowVIPs;
}

bool TTracerOptionsStorage::allowCharacterWhitelist() const
{
    return m_AllowCharacterWhitelist;
}

bool TTracerOptionsStorage::allowGuildWhitelist() const
{
    return m_AllowGuildWhitelist;
}

void TTracerOptionsStorage::setAllowedGroups(bool AllowGuild, bool AllowParty, bool AllowVIPs,
                                             bool AllowCharacterWhitelist, bool AllowGuildWhitelist)
{
    const bool Changed = m_AllowGuild != AllowGuild || m_AllowParty != AllowParty || m_AllowVIPs != AllowVIPs ||
                         m_AllowCharacterWhitelist != AllowCharacterWhitelist ||
                         m_AllowGuildWhitelist != AllowGuildWhitelist;
    m_AllowGuild = AllowGuild;
    m_AllowParty = AllowParty;
    m_AllowVIPs = AllowVIPs;
    m_AllowCharacterWhitelist = AllowCharacterWhitelist;
    m_AllowGuildWhitelist = AllowGuildWhitelist;
    if (Changed)
    {
        emit allowedGroupsChanged();
    }
}

TTracerOptionsStorage::TNames TTracerOptionsStorage::characterWhitelist() const
{
    return m_CharacterWhitelist;
}

void TTracerOptionsStorage::addToCharacterWhitelist(const TNames& Names)
{
    if (insertAll(m_CharacterWhitelist, Names))
    {
        emit characterWhitelistChanged();
    }
}

void TTracerOptionsStorage::removeFromCharacterWhitelist(const TNames& Names)
{
    if (eraseAll(m_CharacterWhitelist, Names))
    {
        emit characterWhitelistChanged();
    }
}

TTracerOptionsStorage::TNames TTracerOptionsStorage::guildWhitelist() const
{
    return m_GuildWhitelist;
}

void TTracerOptionsStorage::addToGuildWhitelist(const TNames& Names)
{
    if (insertAll(m_GuildWhitelist, Names))
    {
        emit guildWhitelistChanged();
    }
}

void TTracerOptionsStorage::removeFromGuildWhitelist(const TNames& Names)
{
    if (eraseAll(m_GuildWhitelist, Names))
    {
        emit guildWhitelistChanged();
    }
}

} // namespace norva::traceroptions

#include "moc_traceroptionsstorage.cpp"
