#pragma once

#include "shared/queuedcalls.h"
#include "sprites/spritesheetdecompressor.h"

#include <exception>

namespace norva::sprites
{

// Decodes on Qt's global thread pool; the result is reported on this object's thread, whichever
// thread asked. A decoding still running when this object goes reports nothing.
class TSpritesheetDecompressorThreadpool : public TSpritesheetDecompressor
{
    Q_OBJECT

public:
    using TSpritesheetDecompressor::TSpritesheetDecompressor;

    void decompress(const TSpritesheetID& SpritesheetID, const TCompressedSpritesheetPointer& pBlob) override;

private:
    // On this object's thread: takes the result (rethrowing the pool's exception) and reports it.
    void finishDecoding(const TSpritesheetID& SpritesheetID, TSpritesheetPointer pImage, std::exception_ptr pError);

    // Where the pool's tasks post their results; they post through its poster, which outlives it.
    ::shared::TQueuedCalls m_Results;
};

} // namespace norva::sprites
