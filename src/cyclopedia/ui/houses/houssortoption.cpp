#include "cyclopedia/ui/houses/houssortoption.h"

namespace norva::cyclopedia
{

THousSortOption::THousSortOption(QString Text, norva::qmlcomponents::TNorvaEnumsQmlType::EHousSortOrder SortOrder,
                                 QObject* pParent)
    : QObject(pParent)
    , m_Text(std::move(Text))
    , m_SortOrder(SortOrder)
{
}

THousSortOption::~THousSortOption() = default;

} // namespace norva::cyclopedia

#include "moc_houssortoption.cpp"
