#pragma once

#include "news/newsdata.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <cstdint>
#include <map>
#include <memory>

namespace norva::news
{

// The client-wide store of game news: merges what the web service replies, what the compendium
// file held from an earlier run and the account's flags, keeps the entry counts per category and
// which entries count as read. Lives for the whole run, across game sessions. GUI thread only.
class TNewsStorage : public QObject
{
    Q_OBJECT

public:
    using TEntries = std::map<TNewsEntryID, std::shared_ptr<TNewsEntry>>;

    TNewsStorage();
    ~TNewsStorage() override;

    // Called after an account login with the account's flags; different flags than before empty
    // the stored news, which were fetched for the other flags.
    void setAccountFlags(bool IsReturner, bool ShowRewardNews);
    // Field 11 of the login-success message; kept, nothing here reads it.
    void setLoginValue(uint32_t Value);

    // 0 when the category has none.
    uint32_t getCategoryCount(ENewsCategory Category) const;
    // A new count drops the category's stored entries; true when any was dropped.
    bool setCategoryCount(ENewsCategory Category, uint32_t Count);
    // In ascending id order, the category's entries whose index lies in [First, First + Count).
    QList<std::shared_ptr<TNewsEntry>> getEntriesInRange(ENewsCategory Category, uint32_t First, uint32_t Count) const;
    // Null when no entry has the type. Of the returner entries, the first whose having a campaign
    // matches the reward-news flag, else the one with the highest id.
    TNewsEntry* findEntryByType(ENewsType Type) const;
    // The category of the newest unread entry, else of the newest entry, else GameContents.
    ENewsCategory getCategoryOfNewestEntry() const;
    void markAllEntriesRead();
    // Hands a snapshot of everything held to startSavingNewsDataToDisk.
    void startSavingToDisk();

    uint32_t getMaxEditDate() const { return m_MaxEditDate; }
    bool hasAccountFlags() const { return m_HasAccountFlags; }
    bool getIsReturner() const { return m_IsReturner; }
    bool getShowRewardNews() const { return m_ShowRewardNews; }
    TNewsEntryID getIdOfNewestReadEntry() const { return m_IdOfNewestReadEntry; }
    uint32_t getLoginValue() const { return m_LoginValue; }
    const TEntries& getEntries() const { return m_Entries; }
    std::size_t getEntryCount() const { return m_Entries.size(); }
    // Null when no entry has the id.
    std::shared_ptr<TNewsEntry> getEntry(TNewsEntryID Id) const;
    // The publication time last stored for each id; kept for the whole run.
    const std::map<TNewsEntryID, QDateTime>& getKnownDisplayDates() const { return m_KnownDisplayDates; }

signals:
    // Entries or counts already handed out were replaced or dropped.
    void contentsChanged();
    void startSavingNewsDataToDisk(std::shared_ptr<norva::news::TNewsData> pFileContent);

public slots:
    // A reply of the web service. A new stamp empties everything; replaced entries and changed
    // counts are reported through contentsChanged, newly added entries alone are not.
    void mergeReceivedNewsData(std::shared_ptr<norva::news::TNewsData> pData);
    // The compendium file of an earlier run: dropped whole when it contradicts what is held
    // (counts, an older stamp, other account flags); otherwise its missing entries are added and
    // all its entries count as read.
    void mergeNewsDataLoadedFromDisk(std::shared_ptr<norva::news::TNewsData> pData);

private:
    void clearEntriesAndCounts();
    // Takes the counts that differ from the stored ones; true when entries were dropped.
    bool applyCategoryCounts(const std::map<ENewsCategory, int32_t>& Counts);

    uint32_t m_MaxEditDate = 0;
    bool m_HasAccountFlags = false;
    bool m_IsReturner = false;
    bool m_ShowRewardNews = false;
    TNewsEntryID m_IdOfNewestReadEntry = 0;
    TEntries m_Entries;
    std::map<ENewsCategory, uint32_t> m_CategoryCounts;
    uint32_t m_LoginValue = 0;
    std::map<TNewsEntryID, QDateTime> m_KnownDisplayDates;
};

} // namespace norva::news
