// The store's pictures from a loopback image server: their addresses, the sizes served, one
// download per picture while it is pending and one error per failed request.
#include "store/images/dynamicallyloadedimagemanager.h"
#include "shared/downloadpool.h"
#include "shared/qnetworkaccessmanagerwrapper.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "support/httpserver/httptestserver.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>

namespace
{

using norva::store::TDynamicallyLoadedImageManager;
using norva::store::TImageRequest;
using norva::test::THttpResponse;
using norva::test::THttpTestServer;

QByteArray encodedImage(const char* Format)
{
    QImage Image(32, 32, QImage::Format_ARGB32);
    Image.fill(QColor(200, 40, 40));
    QByteArray Data;
    QBuffer Buffer(&Data);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, Format);
    return Data;
}

// A PNG whose header declares Width x Height pixels around the pixel data of a small picture: a
// few hundred bytes that a decoder would make a picture of that size from.
QByteArray pngDeclaring(quint32 Width, quint32 Height)
{
    QByteArray Png = encodedImage("PNG");
    // The signature, then the IHDR chunk: length, type, width, height, ..., its checksum.
    const auto putBigEndian = [&Png](int Offset, quint32 Value)
    {
        for (int Byte = 0; Byte < 4; ++Byte)
        {
            Png[Offset + Byte] = char((Value >> (8 * (3 - Byte))) & 0xff);
        }
    };
    putBigEndian(16, Width);
    putBigEndian(20, Height);
    const auto* pChunk = reinterpret_cast<const Bytef*>(Png.constData() + 12);
    putBigEndian(29, quint32(crc32(0, pChunk, 17)));
    return Png;
}

TImageRequest imageRequest(const QString& Identifier, int Width, int Height)
{
    TImageRequest Request;
    Request.identifier = Identifier;
    Request.width = Width;
    Request.height = Height;
    return Request;
}

TEST(DynamicallyLoadedImageManager, ImageUrls)
{
    const TImageRequest Request = imageRequest("mount.png", 64, 64);
    struct TCase
    {
        const char* base;
        QString identifier;
        const char* expected;
    };
    const std::vector<TCase> Cases = {
        {"http://images.local/store", "mount.png", "http://images.local/store/64/mount.png"},
        {"http://images.local/store/", "mount.png", "http://images.local/store/64/mount.png"},
        {"https://images.local", "a b.png", "https://images.local/64/a%20b.png"},
        {"http://images.local/store/", "../../etc/passwd", "http://images.local/store/64/..%2F..%2Fetc%2Fpasswd"},
        {"http://images.local/store/", "x?y#z", "http://images.local/store/64/x%3Fy%23z"},
        {"http://images.local/store/", "..", ""},
        {"http://images.local/store/", "", ""},
        {"ftp://images.local/store/", "mount.png", ""},
        {"file:///tmp/store/", "mount.png", ""},
        {"", "mount.png", ""},
    };
    for (const auto& Case : Cases)
    {
        TImageRequest Named = Request;
        Named.identifier = Case.identifier;
        EXPECT_EQ(TDynamicallyLoadedImageManager::imageUrl(QUrl(Case.base), Named).toString(QUrl::FullyEncoded),
                  QString(Case.expected))
            << Case.base << " " << Case.identifier.toStdString();
        // A banner's address is the same without the size folder.
        EXPECT_EQ(
            TDynamicallyLoadedImageManager::bannerUrl(QUrl(Case.base), Case.identifier).toString(QUrl::FullyEncoded),
            QString(Case.expected).replace(QStringLiteral("/64/"), QStringLiteral("/")))
            << Case.base << " " << Case.identifier.toStdString();
    }
}

class DynamicallyLoadedImageManagerWithServer : public ::testing::Test
{
protected:
    DynamicallyLoadedImageManagerWithServer()
    {
        m_pManager->setBaseUrl(m_Server.url("/store"));
        THttpResponse Png;
        Png.body = encodedImage("PNG");
        Png.contentType = "image/png";
        m_Server.setRoute("/store/32/cape.png", Png);
        THttpResponse Jpeg;
        Jpeg.body = encodedImage("JPG");
        Jpeg.contentType = "image/jpeg";
        m_Server.setRoute("/store/64/boots.jpg", Jpeg);
    }

    // Runs the event loop until Count results (images and errors) in all arrived.
    bool waitForResults(int Count)
    {
        for (int Round = 0; Round < 200 && m_Ready.count() + m_Errors.count() < Count; ++Round)
        {
            m_Ready.wait(25);
        }
        return m_Ready.count() + m_Errors.count() >= Count;
    }

    THttpTestServer m_Server;
    std::shared_ptr<TDynamicallyLoadedImageManager> m_pManager = TDynamicallyLoadedImageManager::create();
    QSignalSpy m_Ready{m_pManager.get(), &TDynamicallyLoadedImageManager::imageReady};
    QSignalSpy m_Errors{m_pManager.get(), &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError};
};

TEST_F(DynamicallyLoadedImageManagerWithServer, DuplicateRequestsShareOneDownload)
{
    m_pManager->requestImage(imageRequest("cape.png", 32, 32));
    m_pManager->requestImage(imageRequest("cape.png", 32, 32));
    m_pManager->requestImage(imageRequest("boots.jpg", 64, 64));
    ASSERT_TRUE(waitForResults(2));
    m_Ready.wait(100);
    EXPECT_EQ(m_Ready.count(), 2);
    EXPECT_EQ(m_Errors.count(), 0);
    EXPECT_EQ(m_Server.requestCount("/store/32/cape.png"), 1);
    for (const auto& Arguments : m_Ready)
    {
        const auto Image = Arguments.at(1).value<QImage>();
        EXPECT_EQ(Image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(Image.size(), QSize(32, 32));
    }
}

// A pool that counts what it is asked to fetch.
class TCountingDownloadPool : public ::shared::TDownloadPool
{
public:
    TCountingDownloadPool()
        : TDownloadPool(
              6, std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()))
    {
    }
    void download(const QUrl& Url) override
    {
        ++downloads;
        TDownloadPool::download(Url);
    }
    int downloads = 0;
};

TEST_F(DynamicallyLoadedImageManagerWithServer, APendingPictureIsNotAskedOfThePoolAgain)
{
    const auto pPool = std::make_shared<TCountingDownloadPool>();
    TDynamicallyLoadedImageManager Manager(pPool,
                                           std::make_shared<norva::sprites::TSpritesheetDecompressorSynchronous>());
    Manager.setBaseUrl(m_Server.url("/store"));
    QSignalSpy Ready(&Manager, &TDynamicallyLoadedImageManager::imageReady);
    Manager.requestImage(imageRequest("cape.png", 32, 32));
    Manager.requestImage(imageRequest("cape.png", 32, 32));
    EXPECT_EQ(pPool->downloads, 1);
    ASSERT_TRUE(Ready.wait(20000));
    Ready.wait(100);
    EXPECT_EQ(Ready.count(), 1);
    // Once it arrived, a new request fetches it again (from the pool's cache when it has one).
    Manager.requestImage(imageRequest("cape.png", 32, 32));
    EXPECT_EQ(pPool->downloads, 2);
}

TEST_F(DynamicallyLoadedImageManagerWithServer, RefusedRequestsFailAtOnceWithoutADownload)
{
    const std::vector<TImageRequest> Refused = {
        imageRequest("cape.png", 32, 64),
        imageRequest("cape.png", 16, 16),
        imageRequest("cape.png", -1, -1),
        imageRequest("..", 32, 32),
    };
    for (const auto& Request : Refused)
    {
        m_pManager->requestImage(Request);
    }
    EXPECT_EQ(m_Errors.count(), int(Refused.size())) << "one error each, before the call returns";
    m_Errors.wait(100);
    EXPECT_EQ(m_Errors.count(), int(Refused.size()));
    EXPECT_TRUE(m_Server.requests().empty());
}

TEST_F(DynamicallyLoadedImageManagerWithServer, EachFailedDownloadOrDecodeGivesOneError)
{
    m_Server.setRoute("/store/32/missing.png", 404, "gone");
    m_Server.setRoute("/store/32/empty.png", 200, QByteArray());
    m_Server.setRoute("/store/32/page.png", 200, QByteArray("<html>not a picture</html>"));
    m_Server.setRoute("/store/32/other.gif", 200, encodedImage("BMP"));
    m_Server.setRoute("/store/32/broken.png", 200, encodedImage("PNG").left(40));
    for (const char* Name : {"missing.png", "empty.png", "page.png", "other.gif", "broken.png"})
    {
        m_pManager->requestImage(imageRequest(Name, 32, 32));
    }
    ASSERT_TRUE(waitForResults(5));
    m_Errors.wait(100);
    EXPECT_EQ(m_Errors.count(), 5);
    EXPECT_EQ(m_Ready.count(), 0);

    // No retry: a new request after the failure asks the server once more.
    m_pManager->requestImage(imageRequest("missing.png", 32, 32));
    ASSERT_TRUE(waitForResults(6));
    EXPECT_EQ(m_Server.requestCount("/store/32/missing.png"), 2);
}

// The header of a picture is read before it is decoded: one that declares more pixels than the
// request names is refused undecoded, however few bytes it is.
TEST_F(DynamicallyLoadedImageManagerWithServer, APictureDeclaringALargerSizeIsRefusedUndecoded)
{
    m_Server.setRoute("/store/32/huge.png", 200, pngDeclaring(16000, 16000));
    m_Server.setRoute("/store/32/wide.png", 200, pngDeclaring(33, 32));
    m_Server.setRoute("/store/32/tall.png", 200, pngDeclaring(32, 64));
    m_Server.setRoute("/store/64/small.png", 200, pngDeclaring(32, 32));
    QByteArray Huge = pngDeclaring(16000, 16000);
    QBuffer HugeBuffer(&Huge);
    ASSERT_TRUE(HugeBuffer.open(QIODevice::ReadOnly));
    ASSERT_EQ(QImageReader(&HugeBuffer).size(), QSize(16000, 16000)) << "the crafted header reads as such";
    for (const char* Name : {"huge.png", "wide.png", "tall.png"})
    {
        m_pManager->requestImage(imageRequest(Name, 32, 32));
    }
    m_pManager->requestImage(imageRequest("small.png", 64, 64));
    ASSERT_TRUE(waitForResults(4));
    m_Errors.wait(100);
    EXPECT_EQ(m_Errors.count(), 3);
    ASSERT_EQ(m_Ready.count(), 1);
    EXPECT_EQ(m_Ready.front().at(0).value<TImageRequest>().identifier, QStringLiteral("small.png"));
    EXPECT_EQ(m_Ready.front().at(1).value<QImage>().size(), QSize(32, 32));
}

// A download far larger than any picture the server has is cut off before it is read whole.
TEST_F(DynamicallyLoadedImageManagerWithServer, ADownloadLargerThanAnyPictureIsCutOff)
{
    QByteArray Large = encodedImage("PNG");
    Large.append(QByteArray(int(TDynamicallyLoadedImageManager::MaximumImageBytes), '\0'));
    m_Server.setRoute("/store/32/large.png", 200, Large);
    m_pManager->requestImage(imageRequest("large.png", 32, 32));
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(m_Errors.count(), 1);
    EXPECT_EQ(m_Ready.count(), 0);
}

TEST(DynamicallyLoadedImageManager, NoBaseUrlOrANonWebOneRefusesEveryRequest)
{
    const auto pManager = TDynamicallyLoadedImageManager::create();
    QSignalSpy Errors(pManager.get(), &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError);
    pManager->requestImage(imageRequest("cape.png", 32, 32));
    pManager->setBaseUrl(QUrl("file:///tmp/store/"));
    pManager->requestImage(imageRequest("cape.png", 32, 32));
    EXPECT_EQ(Errors.count(), 2);
}

} // namespace
