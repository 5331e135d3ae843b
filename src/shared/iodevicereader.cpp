#include "shared/iodevicereader.h"

#include <QTcpSocket>

#include <cmath>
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

} // namespace

TIODeviceReader::TIODeviceReader(QDataStream::ByteOrder ByteOrder, std::shared_ptr<QIODevice> Device)
    : m_pDevice(std::move(Device))
    , m_pStream(std::make_shared<QDataStream>(m_pDevice.get()))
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

quint8 TIODeviceReader::readUInt8()
{
    ensureBytesAvailable(1);
    quint8 value = 0;
    *m_pStream >> value;
    return value;
}

quint8 TIODeviceReader::peekUInt8()
{
    return static_cast<quint8>(peekBytes(1).at(0));
}

quint16 TIODeviceReader::readUInt16()
{
    ensureBytesAvailable(2);
    quint16 value = 0;
    *m_pStream >> value;
    return value;
}

quint32 TIODeviceReader::readUInt32()
{
    ensureBytesAvailable(4);
    quint32 value = 0;
    *m_pStream >> value;
    return value;
}

quint64 TIODeviceReader::readUInt64()
{
    ensureBytesAvailable(8);
    quint64 value = 0;
    *m_pStream >> value;
    return value;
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
    QDataStream lengthStream(lengthBytes);
    lengthStream.setByteOrder(m_pStream->byteOrder());
    quint32 length = 0;
    if (LengthFieldSize == 1)
    {
        quint8 value = 0;
        lengthStream >> value;
        length = value;
    }
    else
    {
        quint16 value = 0;
        lengthStream >> value;
        length = value;
    }
    ensureBytesAvailable(LengthFieldSize + length);
    readBytes(LengthFieldSize);
    return QString::fromLatin1(readBytes(length));
}

QByteArray TIODeviceReader::readBytes(quint32 Count)
{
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

void TIODeviceReader::ensureBytesAvailable(quint32 Count) const
{
    const auto* socket = qobject_cast<const QTcpSocket*>(m_pDevice.get());
    if (socket && socket->state() == QAbstractSocket::UnconnectedState)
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
