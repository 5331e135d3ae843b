#include "cyclopedia/ui/characterinfo/killqmldata.h"

#include "cyclopedia/ui/characterinfo/deathqmldata.h"

#include <utility>

namespace norva::cyclopedia
{

TKillQmlData::TKillQmlData(uint32_t Time, QString Description, int32_t KillKind, QObject* pParent)
    : QObject(pParent)
    , m_Time(Time)
    , m_Description(std::move(Description))
    , m_KillKind(KillKind)
{
}

TKillQmlData::~TKillQmlData() = default;

QString TKillQmlData::getTimestamp() const
{
    return characterInfoTimestamp(m_Time);
}

QString TKillQmlData::getUnjustified() const
{
    switch (m_KillKind)
    {
    case 0:
        return qtTrId("charinfo_kill_justified");
    case 1:
        return qtTrId("charinfo_kill_unjustified");
    case 2:
        return qtTrId("charinfo_kill_guildwar");
    case 3:
        return qtTrId("charinfo_kill_assisted");
    case 4:
        return qtTrId("charinfo_kill_arena");
    default:
        return qtTrId("dummy_unknown");
    }
}

} // namespace norva::cyclopedia

#include "moc_killqmldata.cpp"
