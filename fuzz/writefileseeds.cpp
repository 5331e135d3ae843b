// Writes the seed corpus of one of the fuzz targets for what the player's machine and the login
// web service hand the client, each seed in the form its target reads. The build makes one
// program per target (NORVA_SEEDS names it), so that each links only its own path:
// - norva_fuzz_loginreplyseedcorpus: the local login web service's replies, as they are;
// - norva_fuzz_optionsfileseedcorpus: options files the client writes, as they are;
// - norva_fuzz_characterfileseedcorpus: the per-character files the client writes, after the byte
//   of their block;
// - norva_fuzz_assetfileseedcorpus: the generated asset set's files, after the byte of their kind
//   and packing;
// - norva_fuzz_sequenceflowseedcorpus: the local world's traffic on two connections, in order, out
//   of order, with copies and with gaps;
// - norva_fuzz_backupimportseedcorpus: the options and minimap backups the client exports;
// - norva_fuzz_configiniseedcorpus: the embedded config.ini and copies with corrected values;
// - norva_fuzz_minimapfileseedcorpus: minimap tiles and markers the client writes and an older
//   client's import files, after the byte of their kind;
// - norva_fuzz_storeimageseedcorpus: the local world's store pictures, after the byte of their
//   size;
// - norva_fuzz_<family>seedcorpus of a family of web-service inputs (NORVA_WEB_INPUT names it,
//   webinputpath.h): its replies and files, after the byte of their reader.
// Usage: norva_fuzz_<target>seedcorpus <folder>
#define NORVA_SEEDS_loginreply 1
#define NORVA_SEEDS_optionsfile 2
#define NORVA_SEEDS_characterfile 3
#define NORVA_SEEDS_assetfile 4
#define NORVA_SEEDS_sequenceflow 5
#define NORVA_SEEDS_backupimport 6
#define NORVA_SEEDS_configini 7
#define NORVA_SEEDS_minimapfile 8
#define NORVA_SEEDS_storeimage 9
#define NORVA_SEEDS_webinput 10
#if NORVA_SEEDS == NORVA_SEEDS_loginreply
#include "fuzz/loginreplypath.h"
#elif NORVA_SEEDS == NORVA_SEEDS_optionsfile
#include "fuzz/optionsfilepath.h"
#elif NORVA_SEEDS == NORVA_SEEDS_characterfile
#include "fuzz/characterfilepath.h"
#elif NORVA_SEEDS == NORVA_SEEDS_assetfile
#include "fuzz/assetfilepath.h"
#elif NORVA_SEEDS == NORVA_SEEDS_sequenceflow
#include "fuzz/sequenceflowinput.h"
#elif NORVA_SEEDS == NORVA_SEEDS_backupimport
#include "fuzz/backupimportpath.h"
#elif NORVA_SEEDS == NORVA_SEEDS_configini
#include "fuzz/configinipath.h"
#elif NORVA_SEEDS == NORVA_SEEDS_minimapfile
#include "fuzz/minimapfilepath.h"
#elif NORVA_SEEDS == NORVA_SEEDS_storeimage
#include "fuzz/storeimagepath.h"
#elif NORVA_SEEDS == NORVA_SEEDS_webinput
#include "fuzz/webinputpath.h"
#else
#error "NORVA_SEEDS names no target"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace
{

bool writeFile(const QDir& Folder, const QString& Name, const QByteArray& Bytes)
{
    QFile file(Folder.filePath(Name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Bytes) == Bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
    {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool written = true;
#if NORVA_SEEDS == NORVA_SEEDS_loginreply
    for (const norva::test::TLoginReplySeed& seed : norva::test::loginReplySeeds())
    {
        written = written && writeFile(folder, seed.name + QStringLiteral(".json"), seed.body);
    }
#elif NORVA_SEEDS == NORVA_SEEDS_optionsfile
    for (const norva::test::TOptionsFileSeed& seed : norva::test::optionsFileSeeds())
    {
        written = written && writeFile(folder, seed.name + QStringLiteral(".json"), seed.bytes);
    }
#elif NORVA_SEEDS == NORVA_SEEDS_characterfile
    for (const norva::test::TCharacterFileSeed& seed : norva::test::characterFileSeeds())
    {
        written = written && writeFile(folder, seed.name + QStringLiteral(".json"),
                                       QByteArray(1, static_cast<char>(seed.keyIndex)) + seed.bytes);
    }
#elif NORVA_SEEDS == NORVA_SEEDS_assetfile
    for (const norva::test::TAssetFileSeed& seed : norva::test::assetFileSeeds())
    {
        const char first = static_cast<char>(static_cast<int>(seed.kind) | (seed.packed ? 0x80 : 0));
        written = written && writeFile(folder, seed.name, QByteArray(1, first) + seed.bytes);
    }
#elif NORVA_SEEDS == NORVA_SEEDS_sequenceflow
    for (const norva::test::TSequenceFlowSeed& seed : norva::test::sequenceFlowSeeds())
    {
        written = written && writeFile(folder, seed.name + QStringLiteral(".bin"), seed.bytes);
    }
#elif NORVA_SEEDS == NORVA_SEEDS_backupimport
    for (const norva::test::TBackupImportSeed& seed : norva::test::backupImportSeeds())
    {
        written = written && writeFile(folder, seed.name + QStringLiteral(".zip"), seed.bytes);
    }
#elif NORVA_SEEDS == NORVA_SEEDS_configini
    for (const norva::test::TConfigIniSeed& seed : norva::test::configIniSeeds())
    {
        written = written && writeFile(folder, seed.name + QStringLiteral(".ini"), seed.bytes);
    }
#elif NORVA_SEEDS == NORVA_SEEDS_minimapfile
    for (const norva::test::TMinimapFileSeed& seed : norva::test::minimapFileSeeds())
    {
        written = written && writeFile(folder, seed.name, QByteArray(1, static_cast<char>(seed.kind)) + seed.bytes);
    }
#elif NORVA_SEEDS == NORVA_SEEDS_storeimage
    for (const norva::test::TStoreImageSeed& seed : norva::test::storeImageSeeds())
    {
        written =
            written && writeFile(folder, seed.name, QByteArray(1, static_cast<char>(seed.sizeIndex)) + seed.bytes);
    }
#elif NORVA_SEEDS == NORVA_SEEDS_webinput
    for (const norva::test::TWebInputSeed& seed : norva::test::webInputSeeds(norva::test::EWebInput::NORVA_WEB_INPUT))
    {
        written = written && writeFile(folder, seed.name, seed.input);
    }
#endif
    if (!written)
    {
        std::fprintf(stderr, "cannot write the corpus into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
