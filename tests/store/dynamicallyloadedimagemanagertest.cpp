// The store's pictures from a loopback image server: their addresses, the sizes served, one
// download per picture while it is pending and one error per failed request.
#include "store/images/dynamicallyloadedimagemanager.h"
#include "shared/downloadpool.h"
#include "shared/qnetworkaccessmanagerwrapper.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "support/httpserver/httptestserver.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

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
