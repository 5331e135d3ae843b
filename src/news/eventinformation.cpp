#include "news/eventinformation.h"

namespace norva::news
{

bool TEventInformation::operator==(const TEventInformation& Other) const
{
    return startDate == Other.startDate && endDate == Other.endDate && name == Other.name &&
           description == Other.description && colorLight == Other.colorLight && colorDark == Other.colorDark &&
           displayPriority == Other.displayPriority && isSeasonal == Other.isSeasonal &&
           specialEvent == Other.specialEvent;
}

} // namespace norva::news
