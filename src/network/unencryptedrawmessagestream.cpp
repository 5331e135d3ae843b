#include "network/unencryptedrawmessagestream.h"

namespace norva::network
{

TUnencryptedRawMessageStream::TUnencryptedRawMessageStream()
    : QBuffer()
{
    open(QIODevice::ReadWrite);
}

TUnencryptedRawMessageStream::~TUnencryptedRawMessageStream() = default;

void TUnencryptedRawMessageStream::appendData(const QByteArray& Data)
{
    if (pos() == 0 && buffer().isEmpty())
    {
        // Nothing waits to be read: the stream takes the bytes shared, not copied.
        buffer() = Data;
        return;
    }
    const qint64 position = pos();
    seek(size());
    write(Data);
    seek(position);
}

void TUnencryptedRawMessageStream::discardConsumedData()
{
    const qint64 position = pos();
    if (position >= buffer().size())
    {
        // Everything was read: nothing is copied down.
        buffer().clear();
    }
    else
    {
        buffer().remove(0, static_cast<int>(position));
    }
    seek(0);
}

QByteArray TUnencryptedRawMessageStream::readAllData()
{
    return readAll();
}

} // namespace norva::network

#include "moc_unencryptedrawmessagestream.cpp"
