#include "cyclopedia/ui/characterinfo/concoctionqmldata.h"

#include <utility>

namespace norva::cyclopedia
{

TConcoctionQmlData::TConcoctionQmlData(uint16_t AppearanceTypeID, QString Name, int64_t SecondsRemaining,
                                       QObject* pParent)
    : QObject(pParent)
    , m_AppearanceTypeID(AppearanceTypeID)
    , m_Name(std::move(Name))
    , m_SecondsRemaining(SecondsRemaining)
{
}

TConcoctionQmlData::~TConcoctionQmlData() = default;

} // namespace norva::cyclopedia

#include "moc_concoctionqmldata.cpp"
