#pragma once

#include "sprites/spritesheetpointer.h"

#include <QObject>

namespace norva::sprites
{

// Turns a sheet's file into a premultiplied ARGB32 image and reports it through the signal.
class TSpritesheetDecompressor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void decompress(const TSpritesheetID& SpritesheetID, const TCompressedSpritesheetPointer& pBlob) = 0;

    // Reads (and unpacks) the blob and decodes the image with the format found in the data (a
    // sheet bitmap unpacked straight into the image, see readSpritesheetImage). A null image when
    // the data are no image; the blob's read errors are thrown.
    static TSpritesheetPointer decode(const TCompressedSpritesheetPointer& pBlob);

signals:
    void decompressingSpritesheetFinished(TSpritesheetID SpritesheetID, TSpritesheetPointer pDecompressedSpritesheet);
};

} // namespace norva::sprites
