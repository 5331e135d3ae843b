#pragma once

#include "sprites/spritesheetdecompressor.h"

namespace norva::sprites
{

// Decodes in the caller's thread and reports before returning; read errors reach the caller.
class TSpritesheetDecompressorSynchronous : public TSpritesheetDecompressor
{
    Q_OBJECT

public:
    using TSpritesheetDecompressor::TSpritesheetDecompressor;

    void decompress(const TSpritesheetID& SpritesheetID, const TCompressedSpritesheetPointer& pBlob) override;
};

} // namespace norva::sprites
