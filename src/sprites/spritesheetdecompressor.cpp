#include "sprites/spritesheetdecompressor.h"

#include "shared/imageconversion.h"
#include "sprites/spritesheetimagereader.h"

#include <utility>

namespace norva::sprites
{

TSpritesheetPointer TSpritesheetDecompressor::decode(const TCompressedSpritesheetPointer& pBlob)
{
    QImage Image = readSpritesheetImage(*pBlob).Image;
    if (Image.isNull())
    {
        return std::make_shared<QImage>();
    }
    // The decoded image is not needed afterwards, so it is converted in place where the formats
    // allow (ARGB32 to premultiplied does), on this thread: the synchronous decoder runs on the
    // main thread, where Qt's own conversion would hand the work to its global pool.
    return std::make_shared<QImage>(
        ::shared::convertImageOnThisThread(std::move(Image), QImage::Format_ARGB32_Premultiplied));
}

} // namespace norva::sprites

#include "moc_spritesheetdecompressor.cpp"
