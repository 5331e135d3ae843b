#include "shared/iodevicereader.h"

#include <QBuffer>
#include <QTcpSocket>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace norva::shared
{

namespace
{

constexpr quint32 SCRATCH_BUFFER_SIZE = 1024 * 1024;

// Room for peeking at pending bytes. Its content is never used, so each thread that reads has
// its own and readers on several threads never share one.
char* scratchBuffer()
{
    thread_local std::unique_ptr<char[]> buffer;
    if (!buffer)
    {
        buffer = std::make_unique<char[]>(SCRATCH_BUFFER_SIZE);
    }
    return buffer.get();
}

template <typename TValue>
TValue fromByteOrder(const char* Bytes, QDataStream::ByteOrder ByteOrder)
{
    return ByteOrder == QDataStream::LittleEndian ? qFromLittleEndian<TValue>(Bytes) : qFromBigEndian<TValue>(Bytes);
}

} // namespace

TIODeviceReader::TIODeviceReader(QDataStream::ByteOrder ByteOrder, std::shared_ptr<QIODevice> Device)
    : m_pDevice(std::move(Device))
    , m_pStream(std::make_shared<QDataStream>(m_pDevice.get()))
    , m_pBuffer(qobject_cast<QBuffer*>(m_pDevice.get()))
    , m_pSocket(qobject_cast<const QTcpSocket*>(m_pDevice.get()))
{
    m_pStream->setByteOrder(ByteOrder);
}

TIODeviceReader::~TIODeviceReader()
{
    if (m_CloseOnDestruction && m_pDevice->isOpen())
    {
        m_pDevice->close();
    }
    m_pStream.reset();
    m_pDevice.reset();
}

bool TIODeviceReader::isOpen() const
{
    return m_pDevice->isOpen();
}

bool TIODeviceReader::open(QIODevice::OpenMode Mode)
{
    m_CloseOnDestruction = true;
    return m_pDevice->open(Mode);
}

void TIODeviceReader::close()
{
    m_pDevice->close();
}

QBuffer* TIODeviceReader::readableBuffer() const
{
    return m_pBuffer != nullptr && m_pBuffer->isReadable() ? m_pBuffer : nullptr;
}

const char* TIODeviceReader::bufferBytes(QBuffer& Buffer, quint32 Count) const
{
    const qint64 position = Buffer.pos();
    const QByteArray& data = Buffer.data();
    if (position < 0 || data.size() - position < static_cast<qint64>(Count))
    {
        ensureBytesAvailable(Count);
    }
    return data.constData() + position;
}

template <typename TValue>
TValue TIODeviceReader::readValue()
{
    if (QBuffer* buffer = readableBuffer())
    {
        const TValue value = fromByteOrder<TValue>(bufferBytes(*buffer, sizeof(TValue)), m_pStream->byteOrder());
        buffer->seek(buffer->pos() + static_cast<qint64>(sizeof(TValue)));
        return value;
    }
    ensureBytesAvailable(sizeof(TValue));
    TValue value = 0;
    *m_pStream >> value;
    return value;
}

quint8 TIODeviceReader::readUInt8()
{
    return readValue<quint8>();
}

quint8 TIODeviceReader::peekUInt8()
{
    if (QBuffer* buffer = readableBuffer())
    {
        return static_cast<quint8>(*bufferBytes(*buffer, 1));
    }
    return static_cast<quint8>(peekBytes(1).at(0));
}

quint16 TIODeviceReader::readUInt16()
{
    return readValue<quint16>();
}

quint32 TIODeviceReader::readUInt32()
{
    return readValue<quint32>();
}

quint64 TIODeviceReader::readUInt64()
{
    return readValue<quint64>();
}

qint8 TIODeviceReader::readInt8()
{
    return static_cast<qint8>(readUInt8());
}

qint16 TIODeviceReader::readInt16()
{
    return static_cast<qint16>(readUInt16());
}

qint32 TIODeviceReader::readInt32()
{
    return static_cast<qint32>(readUInt32());
}

qint64 TIODeviceReader::readInt64()
{
    return static_cast<qint64>(readUInt64());
}

QString TIODeviceReader::readStringWithUInt8Length()
{
    return readLatin1String(1);
}

QString TIODeviceReader::readStringWithUInt16Length()
{
    return readLatin1String(2);
}

QString TIODeviceReader::readLatin1String(quint32 LengthFieldSize)
{
    // The whole string is checked before its length is consumed, so a short string leaves the
    // device untouched like every other failed read.
    const QByteArray lengthBytes = peekBytes(LengthFieldSize);
    const quint32 length = LengthFieldSize == 1
                               ? static_cast<quint8>(lengthBytes.at(0))
                               : fromByteOrder<quint16>(lengthBytes.constData(), m_pStream->byteOrder());
    ensureBytesAvailable(LengthFieldSize + length);
    if (QBuffer* buffer = readableBuffer())
    {
        const QString text = QString::fromLatin1(bufferBytes(*buffer, LengthFieldSize + length) + LengthFieldSize,
                                                 static_cast<int>(length));
        buffer->seek(buffer->pos() + LengthFieldSize + length);
        return text;
    }
    readBytes(LengthFieldSize);
    return QString::fromLatin1(readBytes(length));
}

QByteArray TIODeviceReader::readBytes(quint32 Count)
{
    if (QBuffer* buffer = readableBuffer())
    {
        QByteArray bytes(bufferBytes(*buffer, Count), static_cast<int>(Count));
        buffer->seek(buffer->pos() + Count);
        return bytes;
    }
    ensureBytesAvailable(Count);
    QByteArray bytes(static_cast<int>(Count), Qt::Uninitialized);
    if (Count > 0)
    {
        m_pStream->readRawData(bytes.data(), static_cast<int>(Count));
    }
    return bytes;
}

QByteArray TIODeviceReader::peekBytes(quint32 Count)
{
    if (QBuffer* buffer = readableBuffer())
    {
        return QByteArray(bufferBytes(*buffer, Count), static_cast<int>(Count));
    }
    ensureBytesAvailable(Count);
    return m_pDevice->peek(static_cast<qint64>(Count));
}

bool TIODeviceReader::readBool()
{
    return readUInt8() != 0;
}

double TIODeviceReader::readDouble()
{
    ensureBytesAvailable(5);
    const quint8 precision = readUInt8();
    const quint32 raw = readUInt32();
    return fixedPointToDouble(precision, raw);
}

QDataStream::ByteOrder TIODeviceReader::byteOrder() const
{
    return m_pStream->byteOrder();
}

bool TIODeviceReader::unreadBufferBytes(const char*& Data, qint64& Size) const
{
    const QBuffer* buffer = readableBuffer();
    if (buffer == nullptr)
    {
        return false;
    }
    const qint64 position = buffer->pos();
    const QByteArray& data = buffer->data();
    if (position < 0 || position > data.size())
    {
        return false;
    }
    Data = data.constData() + position;
    Size = data.size() - position;
    return true;
}

double TIODeviceReader::fixedPointToDouble(quint8 Precision, quint32 Raw)
{
    const qint64 value = static_cast<qint64>(Raw) - static_cast<qint64>(2147483647);
    return static_cast<double>(value) / std::pow(10.0, static_cast<double>(Precision));
}

qint64 TIODeviceReader::bytesAvailable() const
{
    return m_pDevice->bytesAvailable();
}

bool TIODeviceReader::hasBytesAvailable(quint32 Count) const
{
    if (const QBuffer* buffer = readableBuffer())
    {
        const qint64 position = buffer->pos();
        return position >= 0 && buffer->data().size() - position >= static_cast<qint64>(Count);
    }
    if (Count > SCRATCH_BUFFER_SIZE)
    {
        return m_pDevice->bytesAvailable() >= static_cast<qint64>(Count);
    }
    return m_pDevice->peek(scratchBuffer(), static_cast<qint64>(Count)) == static_cast<qint64>(Count);
}

bool TIODeviceReader::seek(qint64 Position)
{
    return m_pDevice->seek(Position);
}

void TIODeviceReader::skipTo(qint64 Position)
{
    const auto current = static_cast<quint32>(pos());
    const auto target = static_cast<quint32>(Position);
    if (current > target)
    {
        throw std::runtime_error("can't skip. pos is already bigger than skip position.");
    }
    readBytes(target - current);
}

qint64 TIODeviceReader::pos() const
{
    return m_pDevice->pos();
}

qint64 TIODeviceReader::size() const
{
    return m_pDevice->size();
}

bool TIODeviceReader::atEnd() const
{
    return pos() >= size() - 1;
}

void TIODeviceReader::ensureBytesAvailable(quint32 Count) const
{
    if (m_pSocket != nullptr && m_pSocket->state() == QAbstractSocket::UnconnectedState)
    {
        throw std::runtime_error("attempting to read from unconnected socket");
    }
    if (!hasBytesAvailable(Count))
    {
        throw std::runtime_error(
            QString("not enough bytes (%1) available at position %2").arg(Count).arg(pos()).toStdString());
    }
}

} // namespace norva::shared
