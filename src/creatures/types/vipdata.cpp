#include "creatures/types/vipdata.h"

namespace norva::creatures
{

bool TVipData::isEmpty() const
{
    return characterId == 0 && name.isEmpty() && description.isEmpty() && iconId == 0 && !notifyOnLogin &&
           state == BUDDY_STATUS_OFFLINE;
}

} // namespace norva::creatures
