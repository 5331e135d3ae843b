#include "cyclopedia/huntingsessionstorage.h"

#include "shared/jsonvalidatorgetters.h"

#include <QJsonObject>

#include <limits>

namespace norva::cyclopedia
{

THuntingSessionStorage::THuntingSessionStorage(std::shared_ptr<TProgressStorage> pProgressStorage)
    : m_pProgressStorage(std::move(pProgressStorage))
{
}

THuntingSessionStorage::~THuntingSessionStorage() = default;

QString THuntingSessionStorage::getJsonKey() const
{
    return QStringLiteral("huntingsessionanalyser");
}

QJsonObject THuntingSessionStorage::toJson() const
{
    QJsonObject Object;
    Object.insert(QStringLiteral("showBaseXp"), m_ShowBaseXp);
    return Object;
}

void THuntingSessionStorage::fromJson(const QJsonObject& Object)
{
    m_ShowBaseXp = ::shared::getJsonBool(Object, QStringLiteral("showBaseXp"), false);
}

void THuntingSessionStorage::prepareNextFrame(const ::shared::TMilliseconds& Now)
{
    if (m_SessionStart == 0)
    {
        m_SessionStart = Now;
    }
    m_SessionEnd = Now;
    if (Now > m_NextPulse)
    {
        m_NextPulse = Now + PulseInterval;
        emit sessionLengthChanged();
        emit experienceChanged();
    }
}

void THuntingSessionStorage::addKilledMonster(const QString& MonsterName)
{
    std::int32_t& Count = m_KilledMonsters[MonsterName];
    // A count that would wrap stays at its largest value rather than turning negative.
    if (Count < std::numeric_limits<std::int32_t>::max())
    {
        ++Count;
    }
    emit killedMonstersChanged();
}

void THuntingSessionStorage::setShowBaseXp(bool Value)
{
    if (Value == m_ShowBaseXp)
    {
        return;
    }
    m_ShowBaseXp = Value;
    emit configurationChangedFromUserInput();
}

void THuntingSessionStorage::reset()
{
    m_SessionStart = m_SessionEnd;
    m_KilledMonsters.clear();
    emit experienceChanged();
    emit sessionLengthChanged();
    emit killedMonstersChanged();
}

} // namespace norva::cyclopedia

#include "moc_huntingsessionstorage.cpp"
