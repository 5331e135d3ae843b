// Writes the session dump fuzz target's seed corpus into a folder: each seed dump once whole
// (first byte 0) and once in pieces of 7 bytes (first byte 7).
// Usage: norva_fuzz_sessiondumpseedcorpus <folder>
#include "fuzz/sessiondumpreadpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace
{

bool writeFile(const QDir& Folder, const QString& Name, char PieceSize, const QByteArray& Bytes)
{
    QFile file(Folder.filePath(Name));
    const QByteArray seed = QByteArray(1, PieceSize) + Bytes;
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(seed) == seed.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: norva_fuzz_sessiondumpseedcorpus <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
    {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool written = true;
    for (const norva::test::TSessiondumpSeed& seed : norva::test::sessiondumpSeeds())
    {
        written = written && writeFile(folder, seed.name + QStringLiteral(".dmp"), 0, seed.bytes) &&
                  writeFile(folder, seed.name + QStringLiteral("-pieces.dmp"), 7, seed.bytes);
    }
    if (!written)
    {
        std::fprintf(stderr, "cannot write the corpus into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
