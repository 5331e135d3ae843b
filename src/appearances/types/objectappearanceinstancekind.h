#pragma once

namespace norva::appearances
{

// Which extra value identifies an object as the player sees it.
enum EObjectAppearanceInstanceKind : int
{
    OBJECT_APPEARANCE_INSTANCE_KIND_PLAIN = 0,
    OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID = 1,
    OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE = 2,
    OBJECT_APPEARANCE_INSTANCE_KIND_HANGABLE = 3,
    OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE = 4,
};

} // namespace norva::appearances
