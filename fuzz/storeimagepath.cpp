#include "fuzz/storeimagepath.h"

#include "shared/downloadpool.h"
#include "shared/qnetworkaccessmanagerwrapper.h"
#include "sprites/spritesheetdecompressorthreadpool.h"
#include "store/images/dynamicallyloadedimagemanager.h"
#include "support/gameserver/localworld/localworldstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QThread>

#include <memory>

namespace norva::test
{

namespace
{

using norva::store::TDynamicallyLoadedImageManager;

// The pool as the manager uses it, whose download answers at once with the bytes given.
class TAnsweringDownloadPool : public ::shared::TDownloadPool
{
public:
    TAnsweringDownloadPool()
        : TDownloadPool(
              1, std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()))
    {
    }

    void download(const QUrl& Url) override { emit success(Url, answer); }

    QByteArray answer;
};

int requestSize(int SizeIndex)
{
    const auto& sizes = TDynamicallyLoadedImageManager::SupportedSizes;
    return sizes[((SizeIndex % 3) + 3) % 3];
}

} // namespace

TStoreImageOutcome loadStoreImage(int SizeIndex, const QByteArray& Bytes)
{
    static const auto pPool = std::make_shared<TAnsweringDownloadPool>();
    static const auto pManager = std::make_shared<TDynamicallyLoadedImageManager>(
        pPool, std::make_shared<norva::sprites::TSpritesheetDecompressorThreadpool>());
    pManager->setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1/store/")));
    pPool->answer = Bytes;

    TStoreImageOutcome outcome;
    norva::store::TImageRequest request;
    request.identifier = QStringLiteral("offer.png");
    request.width = requestSize(SizeIndex);
    request.height = request.width;
    const QMetaObject::Connection ready =
        QObject::connect(pManager.get(), &TDynamicallyLoadedImageManager::imageReady,
                         [&outcome, &request](const norva::store::TImageRequest&, const QImage& Image)
                         {
                             ++outcome.images;
                             outcome.tooLarge =
                                 outcome.tooLarge || Image.width() > request.width || Image.height() > request.height;
                         });
    const QMetaObject::Connection failed =
        QObject::connect(pManager.get(), &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError,
                         [&outcome](const norva::store::TImageRequest&) { ++outcome.errors; });
    pManager->requestImage(request);
    QElapsedTimer waited;
    waited.start();
    while (outcome.images + outcome.errors == 0 && waited.elapsed() < 20000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (outcome.images + outcome.errors == 0)
        {
            QThread::usleep(50);
        }
    }
    // A second result would come on a later turn.
    QCoreApplication::processEvents();
    outcome.unanswered = outcome.images + outcome.errors == 0;
    QObject::disconnect(ready);
    QObject::disconnect(failed);
    return outcome;
}

std::vector<TStoreImageSeed> storeImageSeeds()
{
    std::vector<TStoreImageSeed> seeds;
    for (int sizeIndex = 0; sizeIndex < 3; ++sizeIndex)
    {
        const QMap<QString, QByteArray> pictures = TLocalWorldStore::images(requestSize(sizeIndex));
        int taken = 0;
        for (auto it = pictures.begin(); it != pictures.end() && taken < 4; ++it, ++taken)
        {
            seeds.push_back({QStringLiteral("%1-%2").arg(requestSize(sizeIndex)).arg(it.key()), sizeIndex, it.value()});
        }
    }
    return seeds;
}

} // namespace norva::test
