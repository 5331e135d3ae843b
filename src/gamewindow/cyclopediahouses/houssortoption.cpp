#include "gamewindow/cyclopediahouses/houssortoption.h"

namespace norva::gamewindow
{

THousSortOption::THousSortOption(QString Text, norva::qmlcomponents::TNorvaEnumsQmlType::EHousSortOrder SortOrder,
                                 QObject* pParent)
    : QObject(pParent)
    , m_Text(std::move(Text))
    , m_SortOrder(SortOrder)
{
}

THousSortOption::~THousSortOption() = default;

} // namespace norva::gamewindow

#include "moc_houssortoption.cpp"
