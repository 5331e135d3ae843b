#include "sprites/spritesheetdecompressor.h"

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
    // The decoded image is not needed afterwards, so Qt converts it in place where the formats
    // allow (ARGB32 to premultiplied does) instead of copying every pixel into a new image.
    return std::make_shared<QImage>(std::move(Image).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace norva::sprites

#include "moc_spritesheetdecompressor.cpp"
