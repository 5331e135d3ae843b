#include "sprites/spritesheetpointer.h"

namespace norva::sprites
{

void registerSpritesheetMetaTypes()
{
    registerSpritesheetIDMetaType();
    qRegisterMetaType<TSpritesheetPointer>("TSpritesheetPointer");
    qRegisterMetaType<TCompressedSpritesheetPointer>("TCompressedSpritesheetPointer");
}

} // namespace norva::sprites
