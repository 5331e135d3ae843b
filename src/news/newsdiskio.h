#pragma once

#include "news/newsdata.h"

#include <QObject>

#include <memory>

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::news
{

// The compendium file "compendium.json" in the installation's cache folder: the news held at the
// end of the previous run. The base does the synchronous work; an implementation runs it off the
// GUI thread. No failure reaches the caller: a failed load ends without a signal, a failed write
// as a warning in the log. The file is replaced whole, so a failed write leaves the previous one.
class TNewsDiskIO : public QObject
{
    Q_OBJECT

public:
    explicit TNewsDiskIO(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper);
    ~TNewsDiskIO() override;

    // A missing or empty file gives empty news data, a file that is not JSON as well (after the
    // file-system helper's warning); null only when the file could not be read. The entries are
    // handed to the thread of the application object.
    std::shared_ptr<TNewsData> loadNewsData();
    void saveNewsData(std::shared_ptr<TNewsData> pData);

public slots:
    // Returns at once; the data arrive through loadingNewsDataSucceeded on this object's thread.
    virtual void startLoading() = 0;
    // Returns at once; the data are kept alive until written.
    virtual void startSaving(std::shared_ptr<norva::news::TNewsData> pData) = 0;
    // Blocks until every operation submitted so far has run.
    virtual void waitForPendingOperations() = 0;

signals:
    void loadingNewsDataSucceeded(std::shared_ptr<norva::news::TNewsData> pNewsData);

protected:
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper;
};

} // namespace norva::news
