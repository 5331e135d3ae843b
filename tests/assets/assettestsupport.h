#pragma once

#include "assets/assetfilesystemhelper.h"
#include "assets/types/asset.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/norvafilesystemhelper.h"
#include "support/clientprocess.h"
#include "support/tempinstallation.h"

#include <QSemaphore>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace norva::test
{

// Lets queued events that might still come (and must not) arrive.
inline void settleEvents(int Milliseconds = 200)
{
    waitWithEvents([] { return false; }, Milliseconds);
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
            const std::lock_guard<std::mutex> Locker(RecordMutex);
            Recorded.push_back(Asset.getFile());
        }
        return TAssetFileSystemHelper::readAsset(Asset);
    }

    std::vector<QString> recorded() const
    {
        const std::lock_guard<std::mutex> Locker(RecordMutex);
        return Recorded;
    }

    mutable QSemaphore Gate;
    mutable std::atomic_int BlockedReads{0};
    mutable std::atomic_int FinishedBlockedReads{0};

private:
    mutable std::mutex RecordMutex;
    mutable std::vector<QString> Recorded;
};

} // namespace norva::test
