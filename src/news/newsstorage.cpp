#include "news/newsstorage.h"

#include <algorithm>

namespace norva::news
{

TNewsStorage::TNewsStorage()
{
    registerNewsDataMetaType();
}

TNewsStorage::~TNewsStorage() = default;

void TNewsStorage::clearEntriesAndCounts()
{
    m_CategoryCounts.clear();
    m_Entries.clear();
}

void TNewsStorage::setAccountFlags(bool IsReturner, bool ShowRewardNews)
{
    const bool Unchanged = !m_HasAccountFlags || (IsReturner == m_IsReturner && ShowRewardNews == m_ShowRewardNews);
    m_IsReturner = IsReturner;
    m_ShowRewardNews = ShowRewardNews;
    m_HasAccountFlags = true;
    if (!Unchanged)
    {
        clearEntriesAndCounts();
        emit contentsChanged();
    }
}

void TNewsStorage::setLoginValue(uint32_t Value)
{
    m_LoginValue = Value;
}

uint32_t TNewsStorage::getCategoryCount(ENewsCategory Category) const
{
    const auto It = m_CategoryCounts.find(Category);
    return It == m_CategoryCounts.end() ? 0 : It->second;
}

bool TNewsStorage::setCategoryCount(ENewsCategory Category, uint32_t Count)
{
    if (getCategoryCount(Category) == Count)
    {
        return false;
    }
    m_CategoryCounts[Category] = Count;
    bool Removed = false;
    for (auto It = m_Entries.begin(); It != m_Entries.end();)
    {
        if (It->second->category == Category)
        {
            It = m_Entries.erase(It);
            Removed = true;
        }
        else
        {
            ++It;
        }
    }
    return Removed;
}

QList<std::shared_ptr<TNewsEntry>> TNewsStorage::getEntriesInRange(ENewsCategory Category, uint32_t First,
                                                                   uint32_t Count) const
{
    // The end wraps like the dialog's page arithmetic does; a wrapped end selects nothing.
    const uint32_t End = First + Count;
    QList<std::shared_ptr<TNewsEntry>> Result;
    for (const auto& [Id, pEntry] : m_Entries)
    {
        if (pEntry->category == Category && pEntry->index >= First && pEntry->index < End)
        {
            Result.append(pEntry);
        }
    }
    return Result;
}

TNewsEntry* TNewsStorage::findEntryByType(ENewsType Type) const
{
    TNewsEntry* pLastReturner = nullptr;
    for (const auto& [Id, pEntry] : m_Entries)
    {
        if (pEntry->type != Type)
        {
            continue;
        }
        if (Type != ENewsType::Returner)
        {
            return pEntry.get();
        }
        // Reward news come with a campaign: the account's flag decides which returner entry fits.
        if ((pEntry->campaignId != 0) == m_ShowRewardNews)
        {
            return pEntry.get();
        }
        pLastReturner = pEntry.get();
    }
    return pLastReturner;
}

ENewsCategory TNewsStorage::getCategoryOfNewestEntry() const
{
    const QDateTime Epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    QDateTime Newest = Epoch;
    QDateTime UnreadNewest = Epoch;
    ENewsCategory Category = ENewsCategory::GameContents;
    ENewsCategory UnreadCategory = ENewsCategory::GameContents;
    bool UnreadSeen = false;
    for (const auto& [Id, pEntry] : m_Entries)
    {
        if (!pEntry->isRead)
        {
            UnreadSeen = true;
            if (pEntry->displayFrom > UnreadNewest)
            {
                UnreadNewest = pEntry->displayFrom;
                UnreadCategory = pEntry->category;
            }
        }
        if (pEntry->displayFrom > Newest)
        {
            Newest = pEntry->displayFrom;
            Category = pEntry->category;
        }
    }
    return UnreadSeen ? UnreadCategory : Category;
}

void TNewsStorage::markAllEntriesRead()
{
    for (const auto& [Id, pEntry] : m_Entries)
    {
        pEntry->setIsRead(true);
        m_IdOfNewestReadEntry = std::max(m_IdOfNewestReadEntry, Id);
    }
}

void TNewsStorage::startSavingToDisk()
{
    auto pData = std::make_shared<TNewsData>();
    pData->maxEditDate = m_MaxEditDate;
    pData->idOfNewestReadEntry = m_IdOfNewestReadEntry;
    for (const auto& [Category, Count] : m_CategoryCounts)
    {
        pData->categoryCounts.emplace(Category, static_cast<int32_t>(Count));
    }
    pData->isReturner = m_IsReturner;
    pData->showRewardNews = m_ShowRewardNews;
    pData->gameNews.reserve(m_Entries.size());
    for (const auto& [Id, pEntry] : m_Entries)
    {
        pData->gameNews.push_back(pEntry);
    }
    emit startSavingNewsDataToDisk(pData);
}

std::shared_ptr<TNewsEntry> TNewsStorage::getEntry(TNewsEntryID Id) const
{
    const auto It = m_Entries.find(Id);
    return It == m_Entries.end() ? nullptr : It->second;
}

void TNewsStorage::mergeReceivedNewsData(std::shared_ptr<TNewsData> pData)
{
    if (!pData)
    {
        return;
    }
    bool Changed = pData->maxEditDate != m_MaxEditDate;
    if (Changed)
    {
        clearEntriesAndCounts();
    }
    m_MaxEditDate = pData->maxEditDate;
    Changed |= applyCategoryCounts(pData->categoryCounts);
    for (const std::shared_ptr<TNewsEntry>& pEntry : pData->gameNews)
    {
        if (!pEntry)
        {
            continue;
        }
        // A replaced object may still be shown; a merely added one is announced by the reply.
        std::shared_ptr<TNewsEntry>& pStored = m_Entries[pEntry->id];
        Changed |= pStored != nullptr;
        pStored = pEntry;
        m_KnownDisplayDates[pEntry->id] = pEntry->displayFrom;
    }
    if (Changed)
    {
        emit contentsChanged();
    }
}

bool TNewsStorage::applyCategoryCounts(const std::map<ENewsCategory, int32_t>& Counts)
{
    bool Changed = false;
    for (const auto& [Category, Count] : Counts)
    {
        if (static_cast<uint32_t>(Count) != getCategoryCount(Category))
        {
            Changed |= setCategoryCount(Category, static_cast<uint32_t>(Count));
        }
    }
    return Changed;
}

void TNewsStorage::mergeNewsDataLoadedFromDisk(std::shared_ptr<TNewsData> pData)
{
    if (!pData)
    {
        return;
    }
    for (const auto& [Category, Count] : pData->categoryCounts)
    {
        const uint32_t Stored = getCategoryCount(Category);
        if (Stored != 0 && Stored != static_cast<uint32_t>(Count))
        {
            return;
        }
    }
    if (m_MaxEditDate > pData->maxEditDate)
    {
        return;
    }
    if (m_HasAccountFlags && (pData->isReturner != m_IsReturner || pData->showRewardNews != m_ShowRewardNews))
    {
        return;
    }
    m_IsReturner = pData->isReturner;
    m_ShowRewardNews = pData->showRewardNews;
    m_HasAccountFlags = true;
    m_MaxEditDate = pData->maxEditDate;
    m_IdOfNewestReadEntry = std::max(m_IdOfNewestReadEntry, pData->idOfNewestReadEntry);

    bool Changed = false;
    Changed |= applyCategoryCounts(pData->categoryCounts);
    // The file holds what an earlier run showed, so all of it counts as read.
    for (const std::shared_ptr<TNewsEntry>& pEntry : pData->gameNews)
    {
        if (!pEntry)
        {
            continue;
        }
        std::shared_ptr<TNewsEntry>& pStored = m_Entries[pEntry->id];
        if (!pStored)
        {
            pStored = pEntry;
            m_KnownDisplayDates[pEntry->id] = pEntry->displayFrom;
            Changed = true;
        }
        Changed |= pStored->setIsRead(true);
    }
    if (Changed)
    {
        emit contentsChanged();
    }
}

} // namespace norva::news

#include "moc_newsstorage.cpp"
