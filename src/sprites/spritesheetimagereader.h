#pragma once

#include <QImage>

namespace shared
{
class TReadOnlyMemoryBlob;
}

namespace norva::sprites
{

// A sheet's image as read from its file, before the conversion to the premultiplied format.
struct TReadSpritesheetImage
{
    // ARGB32 for a bitmap with an alpha channel, RGB32 for one without; null when the data are
    // no image.
    QImage Image;
    // Whether the sheets' own bitmap layout was read straight into the image (otherwise Qt's
    // image reader read the data).
    bool ReadAsSheetBitmap = false;
};

// Reads a sheet's image from its blob. The sheets are 32-bit bitmaps, uncompressed or in bit fields
// with the standard masks, rows from the bottom up or from the top down: such a bitmap is
// unpacked row by row straight into the image, which holds what Qt's bitmap reader makes of it.
// Any other data, and a bitmap whose rows the data cut short, are read by Qt's image reader with
// the format found in the data. Throws what the blob's data() throws.
TReadSpritesheetImage readSpritesheetImage(const ::shared::TReadOnlyMemoryBlob& Blob);

} // namespace norva::sprites
