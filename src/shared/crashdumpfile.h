#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace shared
{

// The dump that the crash handler writes as <id>.dmp. All numbers are little-endian.
//
//   header:  8 bytes "NORVADMP", uint32 format version (1), uint32 header size (16)
//   then sections, each: uint32 type, uint32 reserved (0), uint64 length, length bytes
//
//   type 1, crash:      int32 signal, int32 signal code, uint64 fault address,
//                       int64 crash time (seconds since the epoch), int32 process id, int32 thread id
//   type 2, registers:  uint32 architecture (1: x86-64 general registers in the order of glibc's
//                       REG_* indices; 0: none), uint32 count, count x uint64
//   type 3, backtrace:  uint64 return addresses, innermost first (the handler's own frames included)
//   type 4, stack:      uint64 address of the first byte, then the bytes upwards from the stack
//                       pointer of the crashing thread (at most 64 KiB, fewer where memory ends)
//   type 5, memory map: the text of /proc/self/maps, to map the addresses to modules
//
// Readers skip section types they do not know.
namespace crashdump
{
inline constexpr char Magic[8] = {'N', 'O', 'R', 'V', 'A', 'D', 'M', 'P'};
inline constexpr uint32_t FormatVersion = 1;
inline constexpr uint32_t HeaderSize = 16;
enum ESectionType : uint32_t
{
    CrashSection = 1,
    RegistersSection = 2,
    BacktraceSection = 3,
    StackSection = 4,
    MemoryMapSection = 5,
};
enum EArchitecture : uint32_t
{
    NoRegisters = 0,
    X86_64 = 1,
};
} // namespace crashdump

// A dump read back, for tools and tests.
struct TCrashDumpFile
{
    bool valid = false;
    int32_t signal = 0;
    int32_t signalCode = 0;
    uint64_t faultAddress = 0;
    int64_t crashTime = 0;
    int32_t processId = 0;
    int32_t threadId = 0;
    uint32_t architecture = crashdump::NoRegisters;
    std::vector<uint64_t> registers;
    std::vector<uint64_t> backtrace;
    uint64_t stackAddress = 0;
    QByteArray stack;
    QByteArray memoryMap;

    // valid is false when the header is wrong or a section runs past the end.
    static TCrashDumpFile read(const QByteArray& Bytes);
    // The dump as it may leave the machine: every section but the raw stack, which holds whatever
    // the crashing thread's frames held (a password, a session or XTEA key, a token), under the
    // header this format writes. Bytes that are no dump give nothing; a section that runs past the
    // end is dropped with all after it.
    static QByteArray withoutStack(const QByteArray& Bytes);
};

} // namespace shared
