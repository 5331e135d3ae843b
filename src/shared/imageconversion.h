#pragma once

#include <QImage>

namespace shared
{

// QImage::convertToFormat with every pixel converted on the calling thread.
//
// Qt 5.15 converts an image of 128 KiB or more, for a pair of formats without a converter of its
// own (ARGB32 to premultiplied ARGB32 among them), in segments on its global thread pool whenever
// the caller is not one of that pool's threads, and waits for them on a QSemaphore on the
// caller's stack. Each segment's QSemaphore::release adds its token and then, when the caller had
// gone to sleep, clears the semaphore's waiting bit (bit 63 of its word) with a second atomic
// operation: by then the caller may have seen all tokens, returned and reused that stack word for
// a later frame, whose stack guard or data lose their top bit. Converting in bands below Qt's
// threshold keeps Qt on this thread and every write inside the image.
//
// An image whose format already matches comes back as it is, a null image as a null image; an
// ARGB32 image whose pixels are all opaque or all-zero comes back with its pixels unchanged
// under the premultiplied format, as Qt's conversion would make them.
QImage convertImageOnThisThread(QImage Image, QImage::Format Format);

} // namespace shared
