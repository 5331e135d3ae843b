#pragma once

#include "assets/assetfilesystemhelper.h"
#include "assets/types/asset.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace norva::test
{

// Runs the event loop until Condition holds or the time is up; the limit only stops a hung test.
inline bool waitUntil(const std::function<bool()>& Condition, int TimeoutMilliseconds = 10000)
{
    QElapsedTimer Timer;
    Timer.start();
    while (!Condition())
    {
        if (Timer.elapsed() > TimeoutMilliseconds)
        {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Lets queued events that might still come (and must not) arrive.
inline void settleEvents(int Milliseconds = 200)
{
    waitUntil([] { return false; }, Milliseconds);
}

inline std::shared_ptr<norva::shared::TNorvaFileSystemHelper>
makeInstallationHelper(const TTempInstallation& Installation)
{
    return std::make_shared<norva::shared::TNorvaFileSystemHelper>(Installation.baseDirectory(),
                                                                   std::make_shared<::shared::TFileSystemHelper>());
}

// An asset folder helper whose reads can be held: reads of files whose name starts with
// "block" wait for a permit; every other read is recorded in order.
class TGatedAssetFileSystemHelper : public norva::assets::TAssetFileSystemHelper
{
public:
    using TAssetFileSystemHelper::TAssetFileSystemHelper;

    std::shared_ptr<::shared::TReadOnlyMemoryBlob> readAsset(const norva::assets::TAsset& Asset) const override
    {
        if (Asset.getFile().startsWith(QLatin1String("block")))
        {
            ++BlockedReads;
            Gate.acquire();
            ++FinishedBlockedReads;
            return std::make_shared<::shared::TReadOnlyMemoryBlob>(QByteArray("blocked"));
        }
        {
            QMutexLocker Locker(&RecordMutex);
            Recorded.push_back(Asset.getFile());
        }
        return TAssetFileSystemHelper::readAsset(Asset);
    }

    std::vector<QString> recorded() const
    {
        QMutexLocker Locker(&RecordMutex);
        return Recorded;
    }

    mutable QSemaphore Gate;
    mutable std::atomic_int BlockedReads{0};
    mutable std::atomic_int FinishedBlockedReads{0};

private:
    mutable QMutex RecordMutex;
    mutable std::vector<QString> Recorded;
};

} // namespace norva::test
