#include "sprites/spritesheetdecompressor.h"

#include "shared/imageconversion.h"

#include <QBuffer>
#include <QImageReader>

#include <utility>

namespace norva::sprites
{

TSpritesheetPointer TSpritesheetDecompressor::decode(const TCompressedSpritesheetPointer& pBlob)
{
    QByteArray Bytes = pBlob->data();
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::ReadOnly);
    // No format given: the reader detects it from the data.
    QImageReader Reader(&Buffer);
    QImage Image;
    if (!Reader.read(&Image))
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
