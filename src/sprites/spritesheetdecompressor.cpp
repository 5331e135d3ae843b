#include "sprites/spritesheetdecompressor.h"

namespace norva::sprites
{

TSpritesheetPointer TSpritesheetDecompressor::decode(const TCompressedSpritesheetPointer& pBlob)
{
    const QByteArray Bytes = pBlob->data();
    const QImage Image = QImage::fromData(Bytes);
    return std::make_shared<QImage>(Image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace norva::sprites
