#include "game/tutorialsessiondumpgamesessionmetainfo.h"

namespace norva::game
{

TTutorialSessiondumpGameSessionMetaInfo::TTutorialSessiondumpGameSessionMetaInfo() = default;

TTutorialSessiondumpGameSessionMetaInfo::~TTutorialSessiondumpGameSessionMetaInfo() = default;

int32_t TTutorialSessiondumpGameSessionMetaInfo::getType() const
{
    return TutorialSessiondump;
}

} // namespace norva::game
