#pragma once

#include "shared/iodevicereader.h"

#include <QBuffer>

#include <memory>

namespace norva::test
{

// A dump that arrives piece by piece: an open in-memory buffer whose bytes the test appends to,
// and a little-endian stream reader on it.
struct TGrowingDump
{
    explicit TGrowingDump(const QByteArray& Initial = QByteArray())
        : pBuffer(std::make_shared<QBuffer>())
        , pReader(std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer))
    {
        pBuffer->setData(Initial);
        pBuffer->open(QIODevice::ReadOnly);
    }

    void append(const QByteArray& Bytes) { pBuffer->buffer().append(Bytes); }
    qint64 position() const { return pBuffer->pos(); }

    std::shared_ptr<QBuffer> pBuffer;
    std::shared_ptr<norva::shared::TIODeviceReader> pReader;
};

} // namespace norva::test
