#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>

#include <memory>

class QBuffer;
class QTcpSocket;

namespace norva::shared
{

// Typed reads of the game's little-endian byte protocol over any Qt I/O device. A read never
// starts unless all of its bytes are there: it throws std::runtime_error instead, and leaves
// the device where it was.
class TIODeviceReader
{
public:
    TIODeviceReader(QDataStream::ByteOrder ByteOrder, std::shared_ptr<QIODevice> Device);
    virtual ~TIODeviceReader();
    TIODeviceReader(const TIODeviceReader&) = delete;
    TIODeviceReader& operator=(const TIODeviceReader&) = delete;

    virtual bool isOpen() const;
    // Opens the device; the reader then closes it again when it goes away.
    virtual bool open(QIODevice::OpenMode Mode);
    virtual void close();
    virtual quint8 readUInt8();
    virtual quint8 peekUInt8();
    virtual quint16 readUInt16();
    virtual quint32 readUInt32();
    virtual quint64 readUInt64();
    virtual qint8 readInt8();
    virtual qint16 readInt16();
    virtual qint32 readInt32();
    virtual qint64 readInt64();
    virtual QString readStringWithUInt8Length();
    virtual QString readStringWithUInt16Length();
    virtual QByteArray readBytes(quint32 Count);
    virtual QByteArray peekBytes(quint32 Count);
    virtual bool readBool();
    // Fixed-point number: a precision byte p, then a raw UInt32; (raw - 2147483647) / 10^p.
    virtual double readDouble();
    virtual qint64 bytesAvailable() const;
    virtual bool hasBytesAvailable(quint32 Count) const;
    virtual bool seek(qint64 Position);
    // Reads and drops everything up to the absolute position; throws when already past it.
    virtual void skipTo(qint64 Position);
    virtual qint64 pos() const;
    virtual qint64 size() const;
    // True when the position is at or beyond the device's size minus one.
    virtual bool atEnd() const;
    // Returns when Count bytes can be read, otherwise throws std::runtime_error.
    virtual void ensureBytesAvailable(quint32 Count) const;

    QDataStream::ByteOrder byteOrder() const;
    // The unread bytes of an open, readable in-memory buffer, in place, from the position to the
    // end; false when the device is no such buffer. They stay valid while the buffer is unchanged.
    bool unreadBufferBytes(const char*& Data, qint64& Size) const;

    // The value of a fixed-point number as the wire carries it.
    static double fixedPointToDouble(quint8 Precision, quint32 Raw);

private:
    QString readLatin1String(quint32 LengthFieldSize);
    template <typename TValue>
    TValue readValue();
    // The open, readable in-memory buffer under the reader, or null: its bytes are read in place
    // instead of through the data stream, which the network pipeline's per-field reads need.
    QBuffer* readableBuffer() const;
    // Count bytes from the position of a readable buffer, checked like every other read.
    const char* bufferBytes(QBuffer& Buffer, quint32 Count) const;

    std::shared_ptr<QIODevice> m_pDevice;
    std::shared_ptr<QDataStream> m_pStream;
    // The device as a buffer or as a socket, found once; null when it is neither.
    QBuffer* m_pBuffer = nullptr;
    const QTcpSocket* m_pSocket = nullptr;
    bool m_CloseOnDestruction = false;
};

} // namespace norva::shared
