#include "input/actions/gameactionupdatetraceroptions.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionUpdateTracerOptions::TGameActionUpdateTracerOptions(bool AllowEveryone, bool AllowGuild, bool AllowParty,
                                                               bool AllowVIPs, bool AllowCharacterWhitelist,
                                                               bool AllowGuildWhitelist,
                                                               const std::set<QString>& CharacterWhitelist,
                                                               const std::set<QString>& GuildWhitelist)
    : TGameActionSimple(GameActionType::UpdateTracerOptions)
    , m_AllowEveryone(AllowEveryone)
    , m_AllowGuild(AllowGuild)
    , m_AllowParty(AllowParty)
    , m_AllowVIPs(AllowVIPs)
    , m_AllowCharacterWhitelist(AllowCharacterWhitelist)
    , m_AllowGuildWhitelist(AllowGuildWhitelist)
    , m_CharacterWhitelist(CharacterWhitelist)
    , m_GuildWhitelist(GuildWhitelist)
{
}

bool TGameActionUpdateTracerOptions::isAllowEveryone() const
{
    return m_AllowEveryone;
}

bool TGameActionUpdateTracerOptions::isAllowGuild() const
{
    return m_AllowGuild;
}

bool TGameActionUpdateTracerOptions::isAllowParty() const
{
    return m_AllowParty;
}

bool TGameActionUpdateTracerOptions::isAllowVIPs() const
{
    return m_AllowVIPs;
}

bool TGameActionUpdateTracerOptions::isAllowCharacterWhitelist() const
{
    return m_AllowCharacterWhitelist;
}

bool TGameActionUpdateTracerOptions::isAllowGuildWhitelist() const
{
    return m_AllowGuildWhitelist;
}

const std::set<QString>& TGameActionUpdateTracerOptions::getCharacterWhitelist() const
{
    return m_CharacterWhitelist;
}

const std::set<QString>& TGameActionUpdateTracerOptions::getGuildWhitelist() const
{
    return m_GuildWhitelist;
}

} // namespace norva::input
