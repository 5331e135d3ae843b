#include "config/ziparchive.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace norva::config
{
namespace
{
// libzip writes nothing for an archive without entries; the end-of-central-directory record
// alone is the valid empty archive.
const std::string EmptyArchive("PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);

// What a configuration backup holds: the options file, the character files and minimap tiles,
// none of which comes near a few megabytes. An entry larger than this is refused rather than held
// in memory.
constexpr zip_uint64_t MaximumEntrySize = 16ULL * 1024ULL * 1024ULL;
// Nor is an archive that unpacks to more than this in all (a well-explored minimap included).
constexpr zip_uint64_t MaximumArchiveSize = ZipArchiveMaximumUnpackedSize;
// Option files and tiles compress by a few times, zeros by a thousand: an entry that unpacks to
// more than this many times its packed size, beyond the small size below, is a deflate bomb.
constexpr zip_uint64_t MaximumCompressionRatio = 100;
constexpr zip_uint64_t SmallEntrySize = 64ULL * 1024ULL;
// Read in pieces of this size: an entry's memory grows with the bytes that arrive, never with the
// size its header claims.
constexpr std::size_t ReadChunkSize = 64 * 1024;

bool unpacksTooFar(zip_uint64_t Unpacked, zip_uint64_t Packed)
{
    return Unpacked > SmallEntrySize && Unpacked / MaximumCompressionRatio > Packed;
}

std::runtime_error zipError(const std::string& What, zip_error_t* pError)
{
    return std::runtime_error(What + ": " + zip_error_strerror(pError));
}

std::string readWholeSource(zip_source_t* pSource)
{
    if (zip_source_open(pSource) < 0)
    {
        throw zipError("Could not read the ZIP archive", zip_source_error(pSource));
    }
    std::string Data;
    char Buffer[64 * 1024];
    zip_int64_t Read = 0;
    while ((Read = zip_source_read(pSource, Buffer, sizeof(Buffer))) > 0)
    {
        Data.append(Buffer, static_cast<std::size_t>(Read));
    }
    const bool Failed = Read < 0;
    zip_source_close(pSource);
    if (Failed)
    {
        throw zipError("Could not read the ZIP archive", zip_source_error(pSource));
    }
    return Data;
}

const std::string& entryValue(const TZipArchiveEntry& Entry, const std::string& Key)
{
    static const std::string Empty;
    const auto Found = Entry.find(Key);
    return Found == Entry.end() ? Empty : Found->second;
}

} // namespace

std::string writeZipArchive(const std::vector<TZipArchiveEntry>& Entries)
{
    if (Entries.empty())
    {
        return EmptyArchive;
    }
    zip_error_t Error;
    zip_error_init(&Error);
    zip_source_t* pArchiveSource = zip_source_buffer_create(nullptr, 0, 0, &Error);
    if (pArchiveSource == nullptr)
    {
        const auto Failure = zipError("Could not create the ZIP archive", &Error);
        zip_error_fini(&Error);
        throw Failure;
    }
    zip_t* pArchive = zip_open_from_source(pArchiveSource, ZIP_TRUNCATE, &Error);
    if (pArchive == nullptr)
    {
        const auto Failure = zipError("Could not create the ZIP archive", &Error);
        zip_source_free(pArchiveSource);
        zip_error_fini(&Error);
        throw Failure;
    }
    zip_error_fini(&Error);
    // The archive's bytes stay in the source after the archive is closed.
    zip_source_keep(pArchiveSource);

    for (const TZipArchiveEntry& Entry : Entries)
    {
        const std::string& Name = entryValue(Entry, ZipArchiveEntryNameKey);
        const std::string& Data = entryValue(Entry, ZipArchiveEntryDataKey);
        // The entries outlive zip_close, which reads the data.
        zip_source_t* pData = zip_source_buffer(pArchive, Data.data(), Data.size(), 0);
        if (pData == nullptr || zip_file_add(pArchive, Name.c_str(), pData, ZIP_FL_ENC_UTF_8) < 0)
        {
            const std::runtime_error Failure =
                zipError("Could not add '" + Name + "' to the ZIP archive", zip_get_error(pArchive));
            if (pData != nullptr)
            {
                zip_source_free(pData);
            }
            zip_discard(pArchive);
            zip_source_free(pArchiveSource);
            throw Failure;
        }
    }
    if (zip_close(pArchive) < 0)
    {
        const std::runtime_error Failure = zipError("Could not write the ZIP archive", zip_get_error(pArchive));
        zip_discard(pArchive);
        zip_source_free(pArchiveSource);
        throw Failure;
    }
    try
    {
        std::string Bytes = readWholeSource(pArchiveSource);
        zip_source_free(pArchiveSource);
        return Bytes;
    }
    catch (...)
    {
        zip_source_free(pArchiveSource);
        throw;
    }
}

bool readZipArchive(const std::string& Data, std::vector<TZipArchiveEntry>& Entries)
{
    Entries.clear();
    if (Data.size() < EmptyArchive.size())
    {
        return false;
    }
    zip_error_t Error;
    zip_error_init(&Error);
    zip_source_t* pSource = zip_source_buffer_create(Data.data(), Data.size(), 0, &Error);
    if (pSource == nullptr)
    {
        zip_error_fini(&Error);
        return false;
    }
    zip_t* pArchive = zip_open_from_source(pSource, ZIP_RDONLY | ZIP_CHECKCONS, &Error);
    zip_error_fini(&Error);
    if (pArchive == nullptr)
    {
        zip_source_free(pSource);
        return false;
    }

    bool Success = true;
    zip_uint64_t UnpackedSize = 0;
    const zip_int64_t Count = zip_get_num_entries(pArchive, 0);
    for (zip_int64_t Index = 0; Success && Index < Count; ++Index)
    {
        const auto EntryIndex = static_cast<zip_uint64_t>(Index);
        const char* pName = zip_get_name(pArchive, EntryIndex, ZIP_FL_ENC_GUESS);
        zip_stat_t Stat;
        zip_stat_init(&Stat);
        constexpr zip_uint64_t SizesKnown = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE;
        // The claimed sizes decide nothing but an early refusal; what is kept is what arrives.
        if (pName == nullptr || zip_stat_index(pArchive, EntryIndex, 0, &Stat) < 0 ||
            (Stat.valid & SizesKnown) != SizesKnown || Stat.size > MaximumEntrySize ||
            Stat.size > MaximumArchiveSize - UnpackedSize || unpacksTooFar(Stat.size, Stat.comp_size))
        {
            Success = false;
            break;
        }
        zip_file_t* pFile = zip_fopen_index(pArchive, EntryIndex, 0);
        if (pFile == nullptr)
        {
            Success = false;
            break;
        }
        std::string Content;
        char Chunk[ReadChunkSize];
        zip_int64_t Read = 0;
        // One byte past the claimed size tells an entry that holds more than it says.
        while (Content.size() <= Stat.size &&
               (Read = zip_fread(pFile, Chunk, std::min<zip_uint64_t>(sizeof(Chunk), Stat.size + 1 - Content.size()))) >
                   0)
        {
            Content.append(Chunk, static_cast<std::size_t>(Read));
        }
        // A checksum error shows when the file is closed.
        const bool ClosedCleanly = zip_fclose(pFile) == 0;
        if (Read < 0 || Content.size() != Stat.size || !ClosedCleanly)
        {
            Success = false;
            break;
        }
        UnpackedSize += Stat.size;
        Entries.push_back(TZipArchiveEntry{{ZipArchiveEntryNameKey, std::string(pName)},
                                           {ZipArchiveEntryDataKey, std::move(Content)}});
    }
    zip_discard(pArchive);
    if (!Success)
    {
        Entries.clear();
    }
    return Success;
}

} // namespace norva::config
