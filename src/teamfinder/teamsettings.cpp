#include "teamfinder/teamsettings.h"

#include "teamfinder/teamstarttimemanager.h"

#include <algorithm>

namespace norva::teamfinder
{

namespace
{

unsigned parseUnsignedOrZero(const QString& Text)
{
    bool Ok = false;
    const unsigned Value = Text.toUInt(&Ok, 10);
    return Ok ? Value : 0;
}

QString numberOrEmpty(unsigned Value, unsigned EmptyValue)
{
    return Value == EmptyValue ? QString() : QString::number(Value);
}

// Team size and free slots: an empty text is "not given".
unsigned parseSlots(const QString& Text)
{
    return Text.isEmpty() ? TeamSlotsNotGiven : parseUnsignedOrZero(Text);
}

} // namespace

TTeamSettings::TTeamSettings(std::shared_ptr<const ::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pStartTimeManager(new TTeamStartTimeManager(std::move(pClock), this))
{
    m_pStartTimeManager->setStartImmediately(true);
}

TTeamSettings::~TTeamSettings() = default;

QString TTeamSettings::getMinLevel() const
{
    return numberOrEmpty(m_MinLevel, 0);
}

void TTeamSettings::setMinLevel(const QString& Text)
{
    setNumber(m_MinLevel, parseUnsignedOrZero(Text));
}

QString TTeamSettings::getMaxLevel() const
{
    return numberOrEmpty(m_MaxLevel, 0);
}

void TTeamSettings::setMaxLevel(const QString& Text)
{
    setNumber(m_MaxLevel, parseUnsignedOrZero(Text));
}

QString TTeamSettings::getTeamSize() const
{
    return numberOrEmpty(m_TeamSize, TeamSlotsNotGiven);
}

void TTeamSettings::setTeamSize(const QString& Text)
{
    setNumber(m_TeamSize, parseSlots(Text));
}

QString TTeamSettings::getFreeSlots() const
{
    return numberOrEmpty(m_FreeSlots, TeamSlotsNotGiven);
}

void TTeamSettings::setFreeSlots(const QString& Text)
{
    setNumber(m_FreeSlots, parseSlots(Text));
}

void TTeamSettings::setDruidNeeded(bool Needed)
{
    setFlag(m_DruidNeeded, Needed);
}

void TTeamSettings::setKnightNeeded(bool Needed)
{
    setFlag(m_KnightNeeded, Needed);
}

void TTeamSettings::setPaladinNeeded(bool Needed)
{
    setFlag(m_PaladinNeeded, Needed);
}

void TTeamSettings::setSorcererNeeded(bool Needed)
{
    setFlag(m_SorcererNeeded, Needed);
}

void TTeamSettings::setIncludeParty(bool IncludeParty)
{
    setFlag(m_IncludeParty, IncludeParty);
}

QObject* TTeamSettings::getStartTimeManagerObject() const
{
    return m_pStartTimeManager;
}

void TTeamSettings::loadFrom(const TTeamParameters& Parameters)
{
    m_MinLevel = Parameters.minLevel;
    m_MaxLevel = Parameters.maxLevel;
    const auto Has = [&Parameters](std::uint8_t Vocation) { return Parameters.vocations.count(Vocation) != 0; };
    m_DruidNeeded = Has(TeamVocationDruid);
    m_KnightNeeded = Has(TeamVocationKnight);
    m_PaladinNeeded = Has(TeamVocationPaladin);
    m_SorcererNeeded = Has(TeamVocationSorcerer);
    m_TeamSize = Parameters.teamSize;
    m_FreeSlots = Parameters.freeSlots;
    m_pStartTimeManager->setStartTime(Parameters.startTime == TeamStartsImmediately ? 0 : Parameters.startTime);
    // The server's settings never carry the leader's include-party choice: it starts unset with
    // each load, and the leader ticks it again for the next update.
    m_IncludeParty = false;
    emit changed();
}

void TTeamSettings::writeTo(TTeamParameters& Parameters) const
{
    Parameters.minLevel = static_cast<std::uint16_t>(m_MinLevel);
    Parameters.maxLevel = static_cast<std::uint16_t>(m_MaxLevel);
    Parameters.vocations.clear();
    if (m_DruidNeeded)
    {
        Parameters.vocations.insert(TeamVocationDruid);
    }
    if (m_KnightNeeded)
    {
        Parameters.vocations.insert(TeamVocationKnight);
    }
    if (m_PaladinNeeded)
    {
        Parameters.vocations.insert(TeamVocationPaladin);
    }
    if (m_SorcererNeeded)
    {
        Parameters.vocations.insert(TeamVocationSorcerer);
    }
    Parameters.teamSize = static_cast<std::uint16_t>(m_TeamSize);
    Parameters.freeSlots = static_cast<std::uint16_t>(m_FreeSlots);
    Parameters.startTime = m_pStartTimeManager->getStartTime();
    Parameters.includeParty = m_IncludeParty;
}

QStringList TTeamSettings::validate(unsigned MemberCount) const
{
    QStringList Errors;
    if (m_MaxLevel != 0 && m_MaxLevel < m_MinLevel)
    {
        Errors << qtTrId("teamfinder_levelrange_error");
    }
    const bool TeamSizeGiven = m_TeamSize != TeamSlotsNotGiven;
    if (TeamSizeGiven && m_FreeSlots != TeamSlotsNotGiven && m_TeamSize < m_FreeSlots + std::max(MemberCount, 1u))
    {
        Errors << qtTrId("teamfinder_freespots_error");
    }
    if (!m_pStartTimeManager->getStartImmediately() && m_pStartTimeManager->getStartTime() == 0)
    {
        Errors << qtTrId("teamfinder_starttime_error");
    }
    if (TeamSizeGiven && m_TeamSize < MemberCount)
    {
        Errors << qtTrId("teamfinder_teamsize_error");
    }
    return Errors;
}

void TTeamSettings::setNumber(unsigned& Value, unsigned NewValue)
{
    if (Value != NewValue)
    {
        Value = NewValue;
        emit changed();
    }
}

void TTeamSettings::setFlag(bool& Value, bool NewValue)
{
    if (Value != NewValue)
    {
        Value = NewValue;
        emit changed();
    }
}

} // namespace norva::teamfinder

#include "moc_teamsettings.cpp"
