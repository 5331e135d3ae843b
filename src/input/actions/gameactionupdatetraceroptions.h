#pragma once

#include "input/actions/gameactionsimple.h"

#include <QString>

#include <set>

namespace norva::input
{

// Type 260: who may trace the own character (everyone, the guild, the party, the VIPs, the
// characters and guilds of the whitelists) and the whitelists wanted.
class TGameActionUpdateTracerOptions : public TGameActionSimple
{
public:
    TGameActionUpdateTracerOptions(bool AllowEveryone, bool AllowGuild, bool AllowParty, bool AllowVIPs,
                                   bool AllowCharacterWhitelist, bool AllowGuildWhitelist,
                                   const std::set<QString>& CharacterWhitelist,
                                   const std::set<QString>& GuildWhitelist);

    bool isAllowEveryone() const;
    bool isAllowGuild() const;
    bool isAllowParty() const;
    bool isAllowVIPs() const;
    bool isAllowCharacterWhitelist() const;
    bool isAllowGuildWhitelist() const;
    const std::set<QString>& getCharacterWhitelist() const;
    const std::set<QString>& getGuildWhitelist() const;

private:
    bool m_AllowEveryone;
    bool m_AllowGuild;
    bool m_AllowParty;
    bool m_AllowVIPs;
    bool m_AllowCharacterWhitelist;
    bool m_AllowGuildWhitelist;
    std::set<QString> m_CharacterWhitelist;
    std::set<QString> m_GuildWhitelist;
};

} // namespace norva::input
