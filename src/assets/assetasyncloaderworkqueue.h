#pragma once

#include "assets/types/asset.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace shared
{
class TReadOnlyMemoryBlob;
}

namespace norva::assets
{

// One finished read: the blob on success, the error text on failure.
struct TAssetAsyncLoaderResult
{
    TAsset Asset;
    std::shared_ptr<::shared::TReadOnlyMemoryBlob> pBlob;
    std::string ErrorText;
};

struct QStringStdHash
{
    std::size_t operator()(const QString& Text) const { return qHash(Text); }
};

// The requests and results shared by the loader and its workers. The queue mutex guards the
// requests, the results mutex the results; the two are never held together. The locks are the
// standard library's, whose hand-overs ThreadSanitizer sees.
struct TAssetAsyncLoaderWorkQueue
{
    TAssetAsyncLoaderWorkQueue()
    {
        Pending.max_load_factor(1.0f);
        Pending.rehash(8);
    }

    // Plain requests, one per file name.
    std::unordered_map<QString, TAsset, QStringStdHash> Pending;
    // Prioritized requests in order of arrival, not de-duplicated.
    std::deque<TAsset> Prioritized;
    std::deque<TAssetAsyncLoaderResult> Results;
    std::mutex QueueMutex;
    std::mutex ResultsMutex;
    std::condition_variable RequestsAvailable;
};

} // namespace norva::assets
