#pragma once

#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spritesheetid.h"

#include <QImage>
#include <QMetaType>

#include <memory>

namespace norva::sprites
{

// A decoded sprite sheet (premultiplied ARGB32), shared by the cache and the sprites cut from it.
using TSpritesheetPointer = std::shared_ptr<QImage>;
// A sheet's file, read (and unpacked) only when it is decoded.
using TCompressedSpritesheetPointer = std::shared_ptr<::shared::TReadOnlyMemoryBlob>;

// Registers "TSpritesheetID", "TSpritesheetPointer" and "TCompressedSpritesheetPointer", so that
// queued signals carry them. Safe to call any number of times.
void registerSpritesheetMetaTypes();

} // namespace norva::sprites

Q_DECLARE_METATYPE(norva::sprites::TSpritesheetPointer)
