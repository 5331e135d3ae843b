#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QtEndian>

#include <string>

namespace norva::shared
{

// Typed reads of the game's byte protocol over bytes in memory that someone else owns: the
// reads and errors of TIODeviceReader without a device underneath. A read never starts unless
// all of its bytes are there: it throws std::runtime_error with the device reader's text instead,
// and the cursor stays where it was. Positions count from the start of the stream the bytes were
// taken from, so they match the device's.
class TByteCursor
{
public:
    TByteCursor() = default;

    // Reads Size bytes from Data, whose first byte is at position Origin of its stream.
    void reset(const char* Data, qint64 Size, qint64 Origin, QDataStream::ByteOrder ByteOrder)
    {
        m_pData = Data;
        m_Size = Size;
        m_Offset = 0;
        m_Origin = Origin;
        m_LittleEndian = ByteOrder == QDataStream::LittleEndian;
    }

    quint8 readUInt8() { return static_cast<quint8>(*take(1)); }
    quint8 peekUInt8() const { return static_cast<quint8>(*at(1)); }
    quint16 readUInt16() { return readValue<quint16>(); }
    quint32 readUInt32() { return readValue<quint32>(); }
    quint64 readUInt64() { return readValue<quint64>(); }
    qint8 readInt8() { return static_cast<qint8>(readUInt8()); }
    qint16 readInt16() { return static_cast<qint16>(readUInt16()); }
    qint32 readInt32() { return static_cast<qint32>(readUInt32()); }
    qint64 readInt64() { return static_cast<qint64>(readUInt64()); }
    bool readBool() { return readUInt8() != 0; }
    // Fixed-point number: a precision byte, then a raw UInt32 (see TIODeviceReader).
    double readDouble();
    QString readStringWithUInt16Length();
    // A Latin-1 string with a UInt16 length, as UTF-8.
    std::string readLatin1StringWithUInt16LengthAsUtf8();
    QByteArray readBytes(quint32 Count)
    {
        const char* bytes = take(Count);
        return QByteArray(bytes, static_cast<int>(Count));
    }

    bool hasBytesAvailable(quint32 Count) const { return m_Size - m_Offset >= static_cast<qint64>(Count); }
    qint64 bytesAvailable() const { return m_Size - m_Offset; }
    qint64 pos() const { return m_Origin + m_Offset; }
    // The bytes read since the last reset.
    qint64 consumed() const { return m_Offset; }

private:
    // Count bytes from the cursor, checked; the cursor does not move.
    const char* at(quint32 Count) const
    {
        if (!hasBytesAvailable(Count))
        {
            throwNotEnoughBytes(Count);
        }
        return m_pData + m_Offset;
    }
    const char* take(quint32 Count)
    {
        const char* bytes = at(Count);
        m_Offset += Count;
        return bytes;
    }
    template <typename TValue>
    TValue readValue()
    {
        const char* bytes = take(sizeof(TValue));
        return m_LittleEndian ? qFromLittleEndian<TValue>(bytes) : qFromBigEndian<TValue>(bytes);
    }
    [[noreturn]] void throwNotEnoughBytes(quint32 Count) const;

    const char* m_pData = nullptr;
    qint64 m_Size = 0;
    qint64 m_Offset = 0;
    qint64 m_Origin = 0;
    bool m_LittleEndian = true;
};

} // namespace norva::shared
