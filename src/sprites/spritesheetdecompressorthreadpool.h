#pragma once

#include "sprites/spritesheetdecompressor.h"

namespace norva::sprites
{

// Decodes on Qt's global thread pool; the result is reported on this object's thread, whichever
// thread asked.
class TSpritesheetDecompressorThreadpool : public TSpritesheetDecompressor
{
    Q_OBJECT

public:
    using TSpritesheetDecompressor::TSpritesheetDecompressor;

    void decompress(const TSpritesheetID& SpritesheetID, const TCompressedSpritesheetPointer& pBlob) override;
};

} // namespace norva::sprites
