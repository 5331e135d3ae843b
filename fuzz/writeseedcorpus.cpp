// Writes the fuzz target's seed corpus into a folder: the local world's traffic after a login,
// encrypted with the fixed key, as whole streams (continuing and per-packet compression) and,
// per-packet compressed, each frame alone; then each packet's plain message data. Every seed
// starts with the byte that tells the fuzz target which of the two it is (0 bytes on the wire,
// 1 message data).
// Usage: norva_fuzz_seedcorpus <folder>
#include "fuzz/localworldtraffic.h"
#include "fuzz/receivedpacketpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace
{

constexpr char WIRE_BYTES = 0;
constexpr char MESSAGE_DATA = 1;

bool writeFile(const QDir& Folder, const QString& Name, char Kind, const QByteArray& Bytes)
{
    QFile file(Folder.filePath(Name));
    const QByteArray seed = QByteArray(1, Kind) + Bytes;
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(seed) == seed.size();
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
    bool written = writeFile(folder, QStringLiteral("stream-compressed.bin"), WIRE_BYTES, streamed.stream()) &&
                   writeFile(folder, QStringLiteral("packet-compressed.bin"), WIRE_BYTES, single.stream());
    for (size_t i = 0; i < single.frames.size(); ++i)
    {
        const QString number = QStringLiteral("%1").arg(i + 1, 2, 10, QChar(u'0'));
        written = written &&
                  writeFile(folder, QStringLiteral("frame-%1.bin").arg(number), WIRE_BYTES, single.frames[i]) &&
                  writeFile(folder, QStringLiteral("messages-%1.bin").arg(number), MESSAGE_DATA, single.messageData[i]);
    }
    if (!written)
    {
        std::fprintf(stderr, "cannot write the corpus into %s\n", argv[1]);
        return 1;
    }
    std::printf("%zu seeds in %s\n", 2 * single.frames.size() + 2, argv[1]);
    return 0;
}
