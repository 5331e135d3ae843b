// Writes the seed corpus of one of the fuzz targets for what the player's machine and the login
// web service hand the client, each seed in the form its target reads. The build makes one
// program per target (NORVA_SEEDS names it), so that each links only its own path:
// - norva_fuzz_loginreplyseedcorpus: the local login web service's replies, as they are;
// - norva_fuzz_optionsfileseedcorpus: options files the client writes, as they are;
// - norva_fuzz_characterfileseedcorpus: the per-character files the client writes, after the byte
//   of their block;
// - norva_fuzz_assetfileseedcorpus: the generated asset set's files, after the byte of their kind
//   and packing.
// Usage: norva_fuzz_<target>seedcorpus <folder>
#define NORVA_SEEDS_loginreply 1
#define NORVA_SEEDS_optionsfile 2
#define NORVA_SEEDS_characterfile 3
#define NORVA_SEEDS_assetfile 4
#if NORVA_SEEDS == NORVA_SEEDS_loginreply
#include "fuzz/loginreplypath.h"
#elif NORVA_SEEDS == NORVA_SEEDS_optionsfile
#include "fuzz/optionsfilepath.h"
#elif NORVA_SEEDS == NORVA_SEEDS_characterfile
#include "fuzz/characterfilepath.h"
#elif NORVA_SEEDS == NORVA_SEEDS_assetfile
#include "fuzz/assetfilepath.h"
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
#endif
    if (!written)
    {
        std::fprintf(stderr, "cannot write the corpus into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
