#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>

#include <memory>

namespace norva::shared
{

// Typed writes of the game's little-endian byte protocol to any Qt I/O device. Signed values go
// through the unsigned writes of the same width.
class TIODeviceWriter
{
public:
    TIODeviceWriter(QDataStream::ByteOrder ByteOrder, std::shared_ptr<QIODevice> Device);
    virtual ~TIODeviceWriter();
    TIODeviceWriter(const TIODeviceWriter&) = delete;
    TIODeviceWriter& operator=(const TIODeviceWriter&) = delete;

    virtual bool isOpen() const;
    // Opens the device; the writer then closes it again when it goes away.
    virtual bool open(QIODevice::OpenMode Mode);
    virtual void close();
    virtual void writeUInt8(quint8 Value);
    virtual void writeUInt16(quint16 Value);
    virtual void writeUInt32(quint32 Value);
    virtual void writeUInt64(quint64 Value);
    // Latin-1 text behind its character count. A text longer than the count field can hold
    // (255 or 65,535 characters) throws std::length_error and writes nothing.
    virtual void writeStringWithUInt8Length(const QString& Text);
    virtual void writeStringWithUInt16Length(const QString& Text);
    virtual void writeBytes(const QByteArray& Bytes);
    virtual void writeBool(bool Value);
    virtual qint64 pos() const;
    virtual qint64 size() const;

private:
    void writeLatin1String(const QString& Text, quint32 LengthFieldSize);

    std::shared_ptr<QIODevice> m_pDevice;
    std::shared_ptr<QDataStream> m_pStream;
    bool m_CloseOnDestruction = false;
};

} // namespace norva::shared
