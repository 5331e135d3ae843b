#include "gamewindow/cyclopediamonsters/qmlmonsterinfo.h"

#include <utility>

namespace norva::gamewindow
{

TQmlMonsterInfo::TQmlMonsterInfo(quint16 RaceId, QString Name)
    : m_RaceId(RaceId)
    , m_Name(std::move(Name))
{
}

} // namespace norva::gamewindow

#include "moc_qmlmonsterinfo.cpp"
