#pragma once

namespace norva::appearances
{

// The four kinds of appearance type; stored as a plain int.
enum EAppearanceKind : int
{
    APPEARANCE_KIND_OBJECT = 0,
    APPEARANCE_KIND_OUTFIT = 1,
    APPEARANCE_KIND_EFFECT = 2,
    APPEARANCE_KIND_MISSILE = 3,
};

} // namespace norva::appearances
