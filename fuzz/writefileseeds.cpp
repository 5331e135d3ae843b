// Writes the seed corpus of one of the fuzz targets for what the player's machine and the login
// web service hand the client, each seed in the form its target reads:
// - loginreply: the local login web service's replies, as they are;
// - optionsfile: options files the client writes, as they are;
// - characterfile: the per-character files the client writes, after the byte of their block;
// - assetfile: the generated asset set's files, after the byte of their kind and packing.
// Usage: norva_fuzz_fileseedcorpus loginreply|optionsfile|characterfile|assetfile <folder>
#include "fuzz/assetfilepath.h"
#include "fuzz/characterfilepath.h"
#include "fuzz/loginreplypath.h"
#include "fuzz/optionsfilepath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>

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
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: norva_fuzz_fileseedcorpus loginreply|optionsfile|characterfile|assetfile <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!folder.mkpath(QStringLiteral(".")))
    {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }
    bool written = true;
    if (std::strcmp(argv[1], "loginreply") == 0)
    {
        for (const norva::test::TLoginReplySeed& seed : norva::test::loginReplySeeds())
        {
            written = written && writeFile(folder, seed.name + QStringLiteral(".json"), seed.body);
        }
    }
    else if (std::strcmp(argv[1], "optionsfile") == 0)
    {
        for (const norva::test::TOptionsFileSeed& seed : norva::test::optionsFileSeeds())
        {
            written = written && writeFile(folder, seed.name + QStringLiteral(".json"), seed.bytes);
        }
    }
    else if (std::strcmp(argv[1], "characterfile") == 0)
    {
        for (const norva::test::TCharacterFileSeed& seed : norva::test::characterFileSeeds())
        {
            written = written && writeFile(folder, seed.name + QStringLiteral(".json"),
                                           QByteArray(1, static_cast<char>(seed.keyIndex)) + seed.bytes);
        }
    }
    else if (std::strcmp(argv[1], "assetfile") == 0)
    {
        for (const norva::test::TAssetFileSeed& seed : norva::test::assetFileSeeds())
        {
            const char first = static_cast<char>(static_cast<int>(seed.kind) | (seed.packed ? 0x80 : 0));
            written = written && writeFile(folder, seed.name, QByteArray(1, first) + seed.bytes);
        }
    }
    else
    {
        std::fprintf(stderr, "unknown target %s\n", argv[1]);
        return 2;
    }
    if (!written)
    {
        std::fprintf(stderr, "cannot write the corpus into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
