#pragma once

#include <map>
#include <string>
#include <vector>

namespace norva::config
{

// One file of a ZIP archive held in memory: the keys "name" (its path inside the archive, "/"
// separators, UTF-8) and "data" (its bytes).
using TZipArchiveEntry = std::map<std::string, std::string>;
inline const std::string ZipArchiveEntryNameKey = "name";
inline const std::string ZipArchiveEntryDataKey = "data";
// The most that readZipArchive unpacks from one archive.
inline constexpr unsigned long long ZipArchiveMaximumUnpackedSize = 512ULL * 1024ULL * 1024ULL;

// The bytes of a ZIP archive holding one file entry per element, in order. Throws
// std::runtime_error when the archive cannot be built (for example two entries of one name).
std::string writeZipArchive(const std::vector<TZipArchiveEntry>& Entries);
// Fills Entries with the archive's entries in archive order; false when the bytes are not a
// readable ZIP archive (Entries is then left empty). Sized for configuration backups: an entry
// above 16 MiB, an archive that unpacks to more than 512 MiB, or an entry that unpacks to more
// than a hundred times its packed size is refused, and an entry's bytes are kept as they unpack,
// never allocated from the size its header claims.
bool readZipArchive(const std::string& Data, std::vector<TZipArchiveEntry>& Entries);

} // namespace norva::config
