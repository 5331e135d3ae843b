#pragma once

#include "shared/crashdumpfile.h"

#include <QByteArray>

#include <cstdint>

namespace norva::test
{

// The header of a dump in the crash handler's format (shared/crashdumpfile.h).
inline QByteArray crashDumpHeader()
{
    QByteArray Dump(::shared::crashdump::Magic, sizeof(::shared::crashdump::Magic));
    const uint32_t Words[] = {::shared::crashdump::FormatVersion, ::shared::crashdump::HeaderSize};
    Dump.append(reinterpret_cast<const char*>(Words), sizeof(Words));
    return Dump;
}

// One section of such a dump: type, reserved word, length, the bytes.
inline QByteArray crashDumpSection(uint32_t Type, const QByteArray& Bytes)
{
    const uint32_t Words[] = {Type, 0};
    const uint64_t Length = static_cast<uint64_t>(Bytes.size());
    QByteArray Section(reinterpret_cast<const char*>(Words), sizeof(Words));
    Section.append(reinterpret_cast<const char*>(&Length), sizeof(Length));
    return Section + Bytes;
}

// A dump with a memory map and, when given, raw stack bytes.
inline QByteArray crashDumpBytes(const QByteArray& MemoryMap, const QByteArray& Stack = QByteArray())
{
    QByteArray Dump = crashDumpHeader();
    if (!Stack.isEmpty())
    {
        Dump += crashDumpSection(::shared::crashdump::StackSection, QByteArray(8, '\0') + Stack);
    }
    return Dump + crashDumpSection(::shared::crashdump::MemoryMapSection, MemoryMap);
}

} // namespace norva::test
