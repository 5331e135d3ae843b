#pragma once

#include "news/newsentry.h"

#include <QMetaType>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace norva::news
{

// One news data document: the web service's reply to a news query, or the compendium file.
struct TNewsData
{
    // Version stamp of the server's news; a new value invalidates everything cached.
    uint32_t maxEditDate = 0;
    TNewsEntryID idOfNewestReadEntry = 0;
    bool isReturner = false;
    bool showRewardNews = false;
    // Entries per category on the server; used as unsigned numbers.
    std::map<ENewsCategory, int32_t> categoryCounts;
    // In document order.
    std::vector<std::shared_ptr<TNewsEntry>> gameNews;
};

// Registers std::shared_ptr<norva::news::TNewsData> for queued signals. Safe to call more than
// once.
void registerNewsDataMetaType();

} // namespace norva::news

Q_DECLARE_METATYPE(std::shared_ptr<norva::news::TNewsData>)
