#include "game/sessiondumpgamesessionmetainfo.h"

namespace norva::game
{

TSessiondumpGameSessionMetaInfo::TSessiondumpGameSessionMetaInfo() = default;

TSessiondumpGameSessionMetaInfo::~TSessiondumpGameSessionMetaInfo() = default;

int32_t TSessiondumpGameSessionMetaInfo::getType() const
{
    return Sessiondump;
}

} // namespace norva::game
