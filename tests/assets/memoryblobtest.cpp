#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/lzmacompressedreadonlymemoryblob.h"
#include "shared/memoryblob/packedcontainer.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/memoryblob/readonlymemoryblobreader.h"
#include "support/assetgen/packedcontainerwriter.h"
#include "support/tempinstallation.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>
#include <vector>

namespace
{

using namespace norva::test;
namespace packing = norva::test::assetgen;
namespace container = shared::packedcontainer;

QByteArray sampleText(int Repeats = 50)
{
    QByteArray Text;
    for (int Index = 0; Index < Repeats; ++Index)
    {
        Text += "line " + QByteArray::number(Index) + ": the quick brown fox jumps over the lazy dog\n";
    }
    return Text;
}

QByteArray unpackThroughBlob(const TTempInstallation& Installation, const QByteArray& FileContent)
{
    Installation.writeFile(QStringLiteral("blob.lzma"), FileContent);
    return shared::TLZMACompressedReadOnlyMemoryBlob(Installation.path(QStringLiteral("blob.lzma"))).data();
}

std::string exceptionText(const std::function<void()>& Function)
{
    try
    {
        Function();
    }
    catch (const std::runtime_error& Error)
    {
        return Error.what();
    }
    return "no exception";
}

TEST(PackedContainer, VariableLengthIntegersUseSevenBitsPerByteLowGroupFirst)
{
    EXPECT_EQ(packing::encodeVarint(300), QByteArray::fromHex("ac02"));
    EXPECT_EQ(packing::encodeVarint(0), QByteArray::fromHex("00"));
    EXPECT_EQ(packing::encodeVarint(127), QByteArray::fromHex("7f"));
    EXPECT_EQ(packing::encodeVarint(128), QByteArray::fromHex("8001"));

    struct TCase
    {
        const char* Hex;
        bool Valid;
        std::uint64_t Value;
    };
    const TCase Cases[] = {
        {"ac02", true, 300},
        {"ffffffff0f", true, 0xffffffffu},
        {"ffffffff7f", true, 0x7ffffffffull},
        {"ffffffffff01", false, 0}, // a sixth byte is not allowed
        {"ac", false, 0},           // cut off after a continuation byte
        {"", false, 0},
    };
    for (const TCase& Case : Cases)
    {
        int Position = 0;
        std::uint64_t Value = 0;
        EXPECT_EQ(container::readVarint(QByteArray::fromHex(Case.Hex), Position, Value), Case.Valid) << Case.Hex;
        if (Case.Valid)
        {
            EXPECT_EQ(Value, Case.Value) << Case.Hex;
            EXPECT_EQ(Position, QByteArray::fromHex(Case.Hex).size());
        }
    }
}

TEST(PackedContainer, HeaderHoldsMarkerCodecAndBothSizes)
{
    const QByteArray Data(300, 'x');
    const QByteArray Packed = packing::packLzma(Data);
    ASSERT_GE(Packed.size(), 6);
    EXPECT_EQ(Packed.at(0), 'p');
    EXPECT_EQ(Packed.at(1), char(5));
    EXPECT_EQ(Packed.mid(2, 2), QByteArray::fromHex("ac02"));

    container::THeader Header;
    ASSERT_TRUE(container::readHeader(Packed, Header));
    EXPECT_EQ(Header.Codec, 5);
    EXPECT_EQ(Header.UnpackedSize, 300u);
    EXPECT_EQ(Header.PayloadOffset + Header.PackedSize, std::uint64_t(Packed.size()));

    ASSERT_TRUE(container::readHeader(QByteArray(3, '\0') + Packed, Header));
    EXPECT_EQ(Header.PayloadOffset, 3 + 2 + 2 + int(packing::encodeVarint(Header.PackedSize).size()));
}

TEST(PackedContainer, RecognisesContainersOnlyWithMarkerAndCodecInRange)
{
    struct TCase
    {
        QByteArray Data;
        bool Container;
    };
    const TCase Cases[] = {
        {QByteArray::fromHex("7005"), true},
        {QByteArray::fromHex("00007017"), true}, // codec 23 is the highest
        {QByteArray::fromHex("7018"), false},    // codec 24
        {QByteArray::fromHex("70"), false},      // no codec byte
        {QByteArray::fromHex("000000"), false},
        {QByteArray("PNG data"), false},
        {QByteArray::fromHex("01700500"), false}, // only zero bytes may come first
        {QByteArray(), false},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(container::isContainer(Case.Data), Case.Container) << Case.Data.toHex().constData();
    }
}

TEST(LzmaBlob, UnpacksEveryLzmaCodecAndIgnoresLeadingZeros)
{
    TTempInstallation Installation;
    const QByteArray Text = sampleText();
    EXPECT_EQ(unpackThroughBlob(Installation, packing::packLzma(Text)), Text);
    EXPECT_EQ(unpackThroughBlob(Installation, packing::packLzma(Text, 10)), Text);
    EXPECT_EQ(unpackThroughBlob(Installation, packing::packLzma(Text, 5, 2)), Text);
    EXPECT_EQ(unpackThroughBlob(Installation, packing::packLzma(QByteArray(1, 'a'))), QByteArray(1, 'a'));
}

TEST(LzmaBlob, UnpacksStoredAndZpaqPayloads)
{
    TTempInstallation Installation;
    const QByteArray Text = sampleText();
    EXPECT_EQ(unpackThroughBlob(Installation, packing::packStored(Text)), Text);
    const QByteArray Zpaq = packing::packZpaq(Text);
    EXPECT_LT(Zpaq.size(), Text.size());
    EXPECT_EQ(unpackThroughBlob(Installation, Zpaq), Text);
}

TEST(LzmaBlob, OutputStopsAtTheDeclaredUnpackedSize)
{
    TTempInstallation Installation;
    const QByteArray Text = sampleText();
    const QByteArray Short = packing::makeContainer(5, packing::encodeLzmaPayload(Text), 10);
    EXPECT_EQ(unpackThroughBlob(Installation, Short), Text.left(10));
    // Stored data larger than the declared size cannot be unpacked into it.
    const QByteArray Stored = packing::makeContainer(0, Text, 10);
    EXPECT_THROW(unpackThroughBlob(Installation, Stored), std::runtime_error);
    // Neither can a ZPAQ stream whose output outgrows the declared size.
    const QByteArray Zpaq = packing::makeContainer(6, packing::encodeZpaqPayload(Text), 10);
    EXPECT_THROW(unpackThroughBlob(Installation, Zpaq), std::runtime_error);
}

// A header may name up to the largest unpacked size before a stream that holds far less: the
// stream unpacks to what it holds, into buffers that grow with it, and a stream larger than the
// first buffer comes out whole. The asset file fuzzer found the need: a static data file of a few
// bytes whose header named 256 MiB, with a codec the client does not unpack, reserved the whole
// size and took seconds to refuse.
TEST(PackedContainer, UnpacksIntoBuffersThatGrowWithTheStream)
{
    QByteArray Large;
    for (int Index = 0; Index < 600000; ++Index)
    {
        Large.append(char('a' + (Index * 7919LL + Index / 1000) % 26));
    }
    QByteArray Unpacked;
    ASSERT_TRUE(container::unpack(packing::packLzma(Large), Unpacked));
    EXPECT_EQ(Unpacked, Large);
    ASSERT_TRUE(container::unpack(packing::makeContainer(5, packing::encodeLzmaPayload(Large), 200u << 20), Unpacked));
    EXPECT_EQ(Unpacked, Large);
    ASSERT_TRUE(container::unpack(packing::makeContainer(0, Large, 200u << 20), Unpacked));
    EXPECT_EQ(Unpacked, Large);
    // A stream cut off after it has outgrown the first buffer is refused, not handed out in part.
    const QByteArray LargePayload = packing::encodeLzmaPayload(Large);
    EXPECT_FALSE(container::unpack(packing::makeContainer(5, LargePayload.left(LargePayload.size() * 3 / 4), 200u << 20),
                                   Unpacked));
    EXPECT_EQ(Unpacked, Large) << "a failed unpacking leaves the output alone";
    const QByteArray Medium = Large.left(300000);
    ASSERT_TRUE(container::unpack(packing::makeContainer(6, packing::encodeZpaqPayload(Medium), 200u << 20), Unpacked));
    EXPECT_EQ(Unpacked, Medium);

    const QByteArray Found = QByteArray::fromHex(
        "7001ffffffff00000412080210001a0c0801100118012001280140012809280a280b1a0a3001900101e2020208662209676f6c64"
        "28636f696e0a3d0867121e080210001a180804100218012001280c280d280e280f28102811281228131a0a300154537072697400"
        "01e2020208000080ffff67ffffff");
    EXPECT_FALSE(container::unpack(Found, Unpacked));
    EXPECT_EQ(Unpacked, Medium) << "a failed unpacking leaves the output alone";
}

// Containers that fail to unpack, each in its own way.
std::vector<QByteArray> failingContainers(const QByteArray& Text)
{
    const QByteArray Payload = packing::encodeLzmaPayload(Text);
    QByteArray CorruptProperties = Payload;
    CorruptProperties[0] = char(0xff);
    QByteArray CorruptStream = Payload;
    for (int Index = 13; Index < CorruptStream.size(); ++Index)
    {
        CorruptStream[Index] = char(0xff);
    }
    const QByteArray FullContainer = packing::packLzma(Text);
    QByteArray CorruptZpaq = packing::encodeZpaqPayload(Text);
    CorruptZpaq[CorruptZpaq.size() / 2] = char(CorruptZpaq.at(CorruptZpaq.size() / 2) ^ 0x55);
    return {
        packing::makeContainer(3, Payload, quint64(Text.size())),                          // deflate is not supported
        packing::makeContainer(21, Payload, quint64(Text.size())),                         // neither is CRUSH
        packing::makeContainer(5, Payload.left(17), quint64(Text.size())),                 // payload below 18 bytes
        packing::makeContainer(5, Payload.left(Payload.size() / 2), quint64(Text.size())), // stream cut short
        packing::makeContainer(5, CorruptProperties, quint64(Text.size())),
        packing::makeContainer(5, CorruptStream, quint64(Text.size())),
        packing::makeContainer(6, QByteArray(40, 'z'), quint64(Text.size())), // no ZPAQ stream
        packing::makeContainer(6, CorruptZpaq, quint64(Text.size())),         // checksum or model fails
        FullContainer.left(FullContainer.size() - 5),                         // packed size runs past the end
        QByteArray::fromHex("7005ac"),                                        // sizes cut off
        packing::makeContainer(5, Payload, std::uint64_t(1) << 34),           // absurd unpacked size
        // Larger than any asset, though the stream would unpack to less.
        packing::makeContainer(5, Payload, container::MaximumUnpackedSize + 1),
        packing::makeContainer(0, Text, std::uint64_t(1) << 30),
    };
}

// Bytes that are no container are the consumer's to refuse; a container that does not unpack is
// an error, never its packed bytes handed out as the asset.
TEST(LzmaBlob, HandsOutNoContainerUnchangedAndRefusesOneThatFailsToUnpack)
{
    TTempInstallation Installation;
    const QByteArray Text = sampleText();
    const QByteArray Payload = packing::encodeLzmaPayload(Text);

    for (const QByteArray& NoContainer :
         {QByteArray("\x89PNG not a container", 20), QByteArray("plain text starting with p")}) // 'l' is codec 108
    {
        EXPECT_EQ(unpackThroughBlob(Installation, NoContainer), NoContainer);
    }
    const std::string Expected = "I/O error on file '" + Installation.path(QStringLiteral("blob.lzma")).toStdString() +
                                 "': The packed data could not be unpacked.";
    int Index = 0;
    for (const QByteArray& Case : failingContainers(Text))
    {
        EXPECT_EQ(exceptionText([&] { unpackThroughBlob(Installation, Case); }), Expected) << "case " << Index;
        ++Index;
    }
    // At the cap a container still unpacks.
    EXPECT_EQ(unpackThroughBlob(Installation, packing::makeContainer(5, Payload, container::MaximumUnpackedSize)),
              Text);
}

// Whatever the blob's data() hands out or throws, its reader hands out or throws in pieces of
// any size, whether it unpacks as it reads or holds the unpacked bytes.
TEST(LzmaBlob, ReaderHandsOutWhatDataDoesInPiecesOfAnySize)
{
    TTempInstallation Installation;
    const QByteArray Text = sampleText();
    QByteArray Large;
    for (int Index = 0; Index < 300000; ++Index)
    {
        Large.append(char('a' + (Index * 7919LL + Index / 1000) % 26));
    }
    const QByteArray LargePayload = packing::encodeLzmaPayload(Large);
    std::vector<QByteArray> Files = {
        packing::packLzma(Text),
        packing::packLzma(Text, 10, 2),
        packing::packLzma(QByteArray(1, 'a')),
        packing::packLzma(QByteArray()),
        packing::packLzma(Large),
        packing::makeContainer(5, LargePayload, 200u << 20), // a stream far shorter than declared
        packing::makeContainer(5, LargePayload, 100000),     // one that the declared size ends
        packing::makeContainer(5, LargePayload.left(LargePayload.size() * 3 / 4), quint64(Large.size())),
        packing::packStored(Text),
        packing::packZpaq(Text),
        QByteArray("plain text starting with p"),
    };
    for (const QByteArray& Failing : failingContainers(Text))
    {
        Files.push_back(Failing);
    }
    const QString Path = Installation.path(QStringLiteral("blob.lzma"));
    for (std::size_t File = 0; File < Files.size(); ++File)
    {
        Installation.writeFile(QStringLiteral("blob.lzma"), Files[File]);
        const shared::TLZMACompressedReadOnlyMemoryBlob Blob(Path);
        QByteArray Expected;
        const std::string ExpectedError = exceptionText([&] { Expected = Blob.data(); });
        for (const std::size_t Piece : {std::size_t(1), std::size_t(7), std::size_t(4096), std::size_t(1) << 20})
        {
            SCOPED_TRACE("file " + std::to_string(File) + ", pieces of " + std::to_string(Piece));
            QByteArray Read;
            const std::string Error = exceptionText(
                [&]
                {
                    const auto pReader = Blob.reader();
                    EXPECT_GE(pReader->sizeLimit(), std::uint64_t(Expected.size()));
                    // A few pieces, then the rest at once.
                    for (int Step = 0; Step < 40; ++Step)
                    {
                        QByteArray Buffer(int(Piece), '\0');
                        const std::size_t Got = pReader->read(Buffer.data(), Piece);
                        ASSERT_LE(Got, Piece);
                        Read += Buffer.left(int(Got));
                        if (Got < Piece)
                        {
                            EXPECT_EQ(pReader->read(Buffer.data(), Piece), 0u) << "nothing after the end";
                            break;
                        }
                    }
                    Read = pReader->readRest(Read);
                });
            EXPECT_EQ(Error, ExpectedError);
            if (ExpectedError == "no exception")
            {
                EXPECT_EQ(Read, Expected);
            }
        }
    }
}

TEST(MemoryBlob, ReadsTheFileAnewOnEveryRequest)
{
    TTempInstallation Installation;
    Installation.writeFile(QStringLiteral("assets/a.bin"), "first");
    const shared::TReadOnlyMemoryBlob Blob(Installation.path(QStringLiteral("assets/a.bin")));
    EXPECT_EQ(Blob.data(), QByteArray("first"));
    Installation.writeFile(QStringLiteral("assets/a.bin"), "second");
    EXPECT_EQ(Blob.data(), QByteArray("second"));
    EXPECT_EQ(Blob.fileName(), Installation.path(QStringLiteral("assets/a.bin")));
}

TEST(MemoryBlob, ReportsMissingAndUnreadableFiles)
{
    TTempInstallation Installation;
    const QString Missing = Installation.path(QStringLiteral("missing.bin"));
    EXPECT_EQ(exceptionText([&] { shared::TReadOnlyMemoryBlob Blob(Missing); }),
              "I/O error on file '" + Missing.toStdString() + "': File does not exist");
    EXPECT_EQ(exceptionText([&] { shared::TLZMACompressedReadOnlyMemoryBlob Blob(Missing); }),
              "I/O error on file '" + Missing.toStdString() + "': File does not exist");

    // A file that disappears after the blob was made fails at read time.
    Installation.writeFile(QStringLiteral("gone.bin"), "x");
    const shared::TReadOnlyMemoryBlob Blob(Installation.path(QStringLiteral("gone.bin")));
    QFile::remove(Installation.path(QStringLiteral("gone.bin")));
    EXPECT_EQ(exceptionText([&] { Blob.data(); }), "I/O error on file '" +
                                                       Installation.path(QStringLiteral("gone.bin")).toStdString() +
                                                       "': Could not open file.");
}

TEST(MemoryBlob, BlobFromBytesKeepsThemAndHasNoFileName)
{
    const shared::TReadOnlyMemoryBlob Blob(QByteArray("image bytes"));
    EXPECT_EQ(Blob.data(), QByteArray("image bytes"));
    EXPECT_TRUE(Blob.fileName().isEmpty());

    // An empty array leaves nothing to hand out, so the blob falls back to its (empty) file name.
    const shared::TReadOnlyMemoryBlob Empty{QByteArray()};
    EXPECT_EQ(exceptionText([&] { Empty.data(); }), "I/O error on file '': Could not open file.");
}

TEST(FileSystemHelperBlob, PicksTheKindByNameAndFallsBackToTheLzmaVariant)
{
    TTempInstallation Installation;
    const shared::TFileSystemHelper Helper;
    const QByteArray Text = sampleText(5);
    Installation.writeFile(QStringLiteral("plain.dat"), Text);
    Installation.writeFile(QStringLiteral("packed.dat.lzma"), packing::packLzma(Text));
    Installation.writeFile(QStringLiteral("both.dat"), "plain wins");
    Installation.writeFile(QStringLiteral("both.dat.lzma"), packing::packLzma("packed loses"));

    const auto Plain = Helper.readFileAsMemoryBlob(Installation.path(QStringLiteral("plain.dat")));
    EXPECT_EQ(dynamic_cast<shared::TLZMACompressedReadOnlyMemoryBlob*>(Plain.get()), nullptr);
    EXPECT_EQ(Plain->data(), Text);

    const auto Fallback = Helper.readFileAsMemoryBlob(Installation.path(QStringLiteral("packed.dat")));
    EXPECT_NE(dynamic_cast<shared::TLZMACompressedReadOnlyMemoryBlob*>(Fallback.get()), nullptr);
    EXPECT_EQ(Fallback->fileName(), Installation.path(QStringLiteral("packed.dat.lzma")));
    EXPECT_EQ(Fallback->data(), Text);

    const auto Named = Helper.readFileAsMemoryBlob(Installation.path(QStringLiteral("packed.dat.lzma")));
    EXPECT_NE(dynamic_cast<shared::TLZMACompressedReadOnlyMemoryBlob*>(Named.get()), nullptr);
    EXPECT_EQ(Named->data(), Text);

    EXPECT_EQ(Helper.readFileAsMemoryBlob(Installation.path(QStringLiteral("both.dat")))->data(),
              QByteArray("plain wins"));

    // The suffix is compared case-sensitively: ".LZMA" is a plain file.
    Installation.writeFile(QStringLiteral("upper.LZMA"), packing::packLzma(Text));
    const auto Upper = Helper.readFileAsMemoryBlob(Installation.path(QStringLiteral("upper.LZMA")));
    EXPECT_EQ(dynamic_cast<shared::TLZMACompressedReadOnlyMemoryBlob*>(Upper.get()), nullptr);

    const QString Missing = Installation.path(QStringLiteral("nothing.dat"));
    EXPECT_EQ(exceptionText([&] { Helper.readFileAsMemoryBlob(Missing); }),
              "I/O error on file '" + Missing.toStdString() + "': File does not exist");
}

} // namespace
