#include "shared/crashdumpfile.h"

#include <algorithm>
#include <cstring>

namespace shared
{

namespace
{

template <typename T>
T readValue(const char* pData)
{
    T Value;
    std::memcpy(&Value, pData, sizeof(T));
    return Value;
}

} // namespace

QByteArray TCrashDumpFile::withoutStack(const QByteArray& Bytes)
{
    if (Bytes.size() < static_cast<int>(crashdump::HeaderSize) ||
        std::memcmp(Bytes.constData(), crashdump::Magic, sizeof(crashdump::Magic)) != 0 ||
        readValue<uint32_t>(Bytes.constData() + 8) != crashdump::FormatVersion)
    {
        return QByteArray();
    }
    // The sections begin where the header says, as read() takes them; what a longer header holds
    // besides stays behind, and the copy has the header this format writes.
    QByteArray Kept = Bytes.left(8 + 4);
    const uint32_t HeaderSize = crashdump::HeaderSize;
    Kept.append(reinterpret_cast<const char*>(&HeaderSize), sizeof(HeaderSize));
    const uint64_t Size = static_cast<uint64_t>(Bytes.size());
    uint64_t Position = readValue<uint32_t>(Bytes.constData() + 12);
    while (Position < Size && Size - Position >= 16)
    {
        const uint32_t Type = readValue<uint32_t>(Bytes.constData() + Position);
        const uint64_t Length = readValue<uint64_t>(Bytes.constData() + Position + 8);
        if (Length > Size - Position - 16)
        {
            break;
        }
        if (Type != crashdump::StackSection)
        {
            Kept.append(Bytes.constData() + Position, static_cast<int>(16 + Length));
        }
        Position += 16 + Length;
    }
    return Kept;
}

TCrashDumpFile TCrashDumpFile::read(const QByteArray& Bytes)
{
    TCrashDumpFile Dump;
    if (Bytes.size() < static_cast<int>(crashdump::HeaderSize) ||
        std::memcmp(Bytes.constData(), crashdump::Magic, sizeof(crashdump::Magic)) != 0 ||
        readValue<uint32_t>(Bytes.constData() + 8) != crashdump::FormatVersion)
    {
        return Dump;
    }
    const uint64_t Size = static_cast<uint64_t>(Bytes.size());
    uint64_t Position = readValue<uint32_t>(Bytes.constData() + 12);
    while (Position < Size)
    {
        if (Size - Position < 16)
        {
            return Dump;
        }
        const uint32_t Type = readValue<uint32_t>(Bytes.constData() + Position);
        const uint64_t Length = readValue<uint64_t>(Bytes.constData() + Position + 8);
        Position += 16;
        if (Length > Size - Position)
        {
            return Dump;
        }
        const char* pSection = Bytes.constData() + Position;
        switch (Type)
        {
        case crashdump::CrashSection:
            if (Length >= 32)
            {
                Dump.signal = readValue<int32_t>(pSection);
                Dump.signalCode = readValue<int32_t>(pSection + 4);
                Dump.faultAddress = readValue<uint64_t>(pSection + 8);
                Dump.crashTime = readValue<int64_t>(pSection + 16);
                Dump.processId = readValue<int32_t>(pSection + 24);
                Dump.threadId = readValue<int32_t>(pSection + 28);
            }
            break;
        case crashdump::RegistersSection:
            if (Length >= 8)
            {
                Dump.architecture = readValue<uint32_t>(pSection);
                const uint64_t Count = std::min<uint64_t>(readValue<uint32_t>(pSection + 4), (Length - 8) / 8);
                for (uint64_t Index = 0; Index < Count; ++Index)
                {
                    Dump.registers.push_back(readValue<uint64_t>(pSection + 8 + 8 * Index));
                }
            }
            break;
        case crashdump::BacktraceSection:
            for (uint64_t Offset = 0; Offset + 8 <= Length; Offset += 8)
            {
                Dump.backtrace.push_back(readValue<uint64_t>(pSection + Offset));
            }
            break;
        case crashdump::StackSection:
            if (Length >= 8)
            {
                Dump.stackAddress = readValue<uint64_t>(pSection);
                Dump.stack = QByteArray(pSection + 8, static_cast<int>(Length - 8));
            }
            break;
        case crashdump::MemoryMapSection:
            Dump.memoryMap = QByteArray(pSection, static_cast<int>(Length));
            break;
        default:
            break;
        }
        Position += Length;
    }
    Dump.valid = true;
    return Dump;
}

} // namespace shared
