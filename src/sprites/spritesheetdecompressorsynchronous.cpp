#include "sprites/spritesheetdecompressorsynchronous.h"

namespace norva::sprites
{

void TSpritesheetDecompressorSynchronous::decompress(const TSpritesheetID& SpritesheetID,
                                                     const TCompressedSpritesheetPointer& pBlob)
{
    emit decompressingSpritesheetFinished(SpritesheetID, decode(pBlob));
}

} // namespace norva::sprites

#include "moc_spritesheetdecompressorsynchronous.cpp"
