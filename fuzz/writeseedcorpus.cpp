// Writes the fuzz target's seed corpus into a folder: the local world's traffic after a login,
// encrypted with the fixed key, as whole streams (continuing and per-packet compression) and,
// per-packet compressed, each frame alone.
// Usage: norva_fuzz_seedcorpus <folder>
#include "fuzz/localworldtraffic.h"
#include "fuzz/receivedpacketpath.h"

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
        std::fprintf(stderr, "usage: norva_fuzz_seedcorpus <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
    {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const QByteArray key = norva::test::TReceivedPacketPath::fixedXteaKey();
    const norva::test::TLocalWorldTraffic streamed = norva::test::makeLocalWorldTraffic(key, true);
    const norva::test::TLocalWorldTraffic single = norva::test::makeLocalWorldTraffic(key, false);
    bool written = writeFile(folder, QStringLiteral("stream-compressed.bin"), streamed.stream()) &&
                   writeFile(folder, QStringLiteral("packet-compressed.bin"), single.stream());
    for (size_t i = 0; i < single.frames.size(); ++i)
    {
        written = written &&
                  writeFile(folder, QStringLiteral("frame-%1.bin").arg(i + 1, 2, 10, QChar(u'0')), single.frames[i]);
    }
    if (!written)
    {
        std::fprintf(stderr, "cannot write the corpus into %s\n", argv[1]);
        return 1;
    }
    std::printf("%zu seeds in %s\n", single.frames.size() + 2, argv[1]);
    return 0;
}
