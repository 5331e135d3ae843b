#include "news/newsdiskio.h"

#include "news/newsdatadocument.h"
#include "shared/norvafilesystemhelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <stdexcept>

namespace norva::news
{

TNewsDiskIO::TNewsDiskIO(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    // Loaded data cross threads as queued calls; listeners may also queue them on.
    registerNewsDataMetaType();
}

TNewsDiskIO::~TNewsDiskIO() = default;

std::shared_ptr<TNewsData> TNewsDiskIO::loadNewsData()
{
    try
    {
        if (!m_pFileSystemHelper)
        {
            throw std::runtime_error("no file system helper");
        }
        std::shared_ptr<TNewsData> pData = readNewsDataDocument(m_pFileSystemHelper->readCompendiumFile());
        // The entries were made on this thread; the storage, their owner from now on, lives on the
        // GUI thread.
        QThread* pGuiThread = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
        if (pGuiThread)
        {
            for (const std::shared_ptr<TNewsEntry>& pEntry : pData->gameNews)
            {
                pEntry->moveToThread(pGuiThread);
            }
        }
        return pData;
    }
    catch (const std::runtime_error& Error)
    {
        qDebug().noquote() << "Did not load compendium from disk due to:" << Error.what();
        return nullptr;
    }
}

void TNewsDiskIO::saveNewsData(std::shared_ptr<TNewsData> pData)
{
    if (!pData)
    {
        return;
    }
    try
    {
        if (!m_pFileSystemHelper)
        {
            throw std::runtime_error("no file system helper");
        }
        m_pFileSystemHelper->writeCompendiumFile(writeNewsDataDocument(*pData));
    }
    catch (const std::runtime_error& Error)
    {
        qWarning().noquote() << "Failed to write compendium to disk due to:" << Error.what();
    }
}

} // namespace norva::news

#include "moc_newsdiskio.cpp"
