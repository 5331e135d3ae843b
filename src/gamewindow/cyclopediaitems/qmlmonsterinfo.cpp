#include "gamewindow/cyclopediaitems/qmlmonsterinfo.h"

namespace norva::gamewindow
{

TQmlMonsterInfo::TQmlMonsterInfo(quint16 RaceID, QString Name, QObject* pParent)
    : QObject(pParent)
    , m_RaceID(RaceID)
    , m_Name(std::move(Name))
{
}

} // namespace norva::gamewindow

#include "moc_qmlmonsterinfo.cpp"
