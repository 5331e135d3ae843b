#pragma once

#include <QMetaType>

namespace norva::creatures
{

// A creature's sex as the store and the outfits name it.
enum class ECreatureSex : int
{
    Undefined = 0,
    Male = 1,
    Female = 2,
};

} // namespace norva::creatures

Q_DECLARE_METATYPE(norva::creatures::ECreatureSex)
