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
    const qint64 position = pos();
    seek(size());
    write(Data);
    seek(position);
}

void TUnencryptedRawMessageStream::discardConsumedData()
{
    const qint64 position = pos();
    buffer().remove(0, static_cast<int>(position));
    seek(0);
}

QByteArray TUnencryptedRawMessageStream::readAllData()
{
    return readAll();
}

} // namespace norva::network
