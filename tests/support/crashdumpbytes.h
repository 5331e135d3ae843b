#pragma once

#include "shared/crashdumpfile.h"

#include <QByteArray>

#include <cstdint>

namespace norva::test
{

// A dump in the crash handler's format (shared/crashdumpfile.h) with a memory map and, when
// given, raw stack bytes.
inline QByteArray crashDumpBytes(const QByteArray& MemoryMap, const QByteArray& Stack = QByteArray())
{
    QByteArray Dump(::shared::crashdump::Magic, sizeof(::shared::crashdump::Magic));
    const auto append = [&Dump](auto Value) { Dump.append(reinterpret_cast<const char*>(&Value), sizeof(Value)); };
    append(::shared::crashdump::FormatVersion);
    append(::shared::crashdump::HeaderSize);
    const auto section = [&](uint32_t Type, const QByteArray& Bytes)
    {
        append(Type);
        append(uint32_t(0));
        append(uint64_t(Bytes.size()));
        Dump.append(Bytes);
    };
    if (!Stack.isEmpty())
    {
        section(::shared::crashdump::StackSection, QByteArray(8, '\0') + Stack);
    }
    section(::shared::crashdump::MemoryMapSection, MemoryMap);
    return Dump;
}

} // namespace norva::test
