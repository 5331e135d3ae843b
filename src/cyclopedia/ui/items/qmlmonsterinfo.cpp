#include "cyclopedia/ui/items/qmlmonsterinfo.h"

namespace norva::cyclopedia
{

TQmlMonsterInfo::TQmlMonsterInfo(quint16 RaceID, QString Name, QObject* pParent)
    : QObject(pParent)
    , m_RaceID(RaceID)
    , m_Name(std::move(Name))
{
}

} // namespace norva::cyclopedia

#include "moc_qmlmonsterinfo.cpp"
