#include "sprites/spritesheetid.h"

namespace norva::sprites
{

void registerSpritesheetIDMetaType()
{
    qRegisterMetaType<TSpritesheetID>("TSpritesheetID");
}

} // namespace norva::sprites
