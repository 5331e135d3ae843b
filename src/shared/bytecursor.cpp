#include "shared/bytecursor.h"

#include "shared/iodevicereader.h"

#include <stdexcept>

namespace norva::shared
{

double TByteCursor::readDouble()
{
    at(5);
    const quint8 precision = readUInt8();
    const quint32 raw = readUInt32();
    return TIODeviceReader::fixedPointToDouble(precision, raw);
}

QString TByteCursor::readStringWithUInt16Length()
{
    // The whole string is checked before its length is consumed.
    const quint32 length = m_LittleEndian ? qFromLittleEndian<quint16>(at(2)) : qFromBigEndian<quint16>(at(2));
    const char* bytes = take(2 + length) + 2;
    return QString::fromLatin1(bytes, static_cast<int>(length));
}

std::string TByteCursor::readLatin1StringWithUInt16LengthAsUtf8()
{
    const quint32 length = m_LittleEndian ? qFromLittleEndian<quint16>(at(2)) : qFromBigEndian<quint16>(at(2));
    const char* bytes = take(2 + length) + 2;
    // Text of ASCII characters alone is the same in Latin-1 and UTF-8 and needs no conversion.
    for (quint32 i = 0; i < length; ++i)
    {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
        {
            return QString::fromLatin1(bytes, static_cast<int>(length)).toStdString();
        }
    }
    return std::string(bytes, length);
}

void TByteCursor::throwNotEnoughBytes(quint32 Count) const
{
    throw std::runtime_error(
        QString("not enough bytes (%1) available at position %2").arg(Count).arg(pos()).toStdString());
}

} // namespace norva::shared
