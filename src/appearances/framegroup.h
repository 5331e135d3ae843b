#pragma once

namespace norva::appearances
{

// The key of a type's sprites infos.
enum EFrameGroup : int
{
    FRAME_GROUP_OBJECT_INITIAL = 0,
    FRAME_GROUP_OUTFIT_IDLE = 1,
    FRAME_GROUP_OUTFIT_MOVING = 2,
    FRAME_GROUP_OTHER = 3,
};

} // namespace norva::appearances
