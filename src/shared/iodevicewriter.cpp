#include "shared/iodevicewriter.h"

#include <stdexcept>

namespace norva::shared
{

TIODeviceWriter::TIODeviceWriter(QDataStream::ByteOrder ByteOrder, std::shared_ptr<QIODevice> Device)
    : m_pDevice(std::move(Device))
    , m_pStream(std::make_shared<QDataStream>(m_pDevice.get()))
{
    m_pStream->setByteOrder(ByteOrder);
}

TIODeviceWriter::~TIODeviceWriter()
{
    if (m_CloseOnDestruction && m_pDevice->isOpen())
    {
        m_pDevice->close();
    }
    m_pStream.reset();
    m_pDevice.reset();
}

bool TIODeviceWriter::isOpen() const
{
    return m_pDevice->isOpen();
}

bool TIODeviceWriter::open(QIODevice::OpenMode Mode)
{
    m_CloseOnDestruction = true;
    return m_pDevice->open(Mode);
}

void TIODeviceWriter::close()
{
    m_pDevice->close();
}

void TIODeviceWriter::writeUInt8(quint8 Value)
{
    *m_pStream << Value;
}

void TIODeviceWriter::writeUInt16(quint16 Value)
{
    *m_pStream << Value;
}

void TIODeviceWriter::writeUInt32(quint32 Value)
{
    *m_pStream << Value;
}

void TIODeviceWriter::writeUInt64(quint64 Value)
{
    *m_pStream << Value;
}

void TIODeviceWriter::writeStringWithUInt8Length(const QString& Text)
{
    writeLatin1String(Text, 1);
}

void TIODeviceWriter::writeStringWithUInt16Length(const QString& Text)
{
    writeLatin1String(Text, 2);
}

void TIODeviceWriter::writeLatin1String(const QString& Text, quint32 LengthFieldSize)
{
    // A longer text would wrap its count field and leave the peer reading the rest of the text
    // as the following fields, so it is refused before anything is written.
    const int maximumLength = LengthFieldSize == 1 ? 0xFF : 0xFFFF;
    if (Text.size() > maximumLength)
    {
        throw std::length_error(QString("string of %1 characters does not fit a length field of %2 byte(s)")
                                    .arg(Text.size())
                                    .arg(LengthFieldSize)
                                    .toStdString());
    }
    if (LengthFieldSize == 1)
    {
        writeUInt8(static_cast<quint8>(Text.size()));
    }
    else
    {
        writeUInt16(static_cast<quint16>(Text.size()));
    }
    // Characters beyond Latin-1 become one substitute byte each, so the count stays right.
    writeBytes(Text.toLatin1());
}

void TIODeviceWriter::writeBytes(const QByteArray& Bytes)
{
    if (!Bytes.isEmpty())
    {
        m_pStream->writeRawData(Bytes.constData(), Bytes.size());
    }
}

void TIODeviceWriter::writeBool(bool Value)
{
    writeUInt8(Value ? 1 : 0);
}

qint64 TIODeviceWriter::pos() const
{
    return m_pDevice->pos();
}

qint64 TIODeviceWriter::size() const
{
    return m_pDevice->size();
}

} // namespace norva::shared
