#pragma once

#include "friends/friendrecords.h"

#include <QObject>

namespace norva::friends
{

// The result of the account's last account search; the empty result until one arrives.
class TFriendsAccountSearchStorage : public QObject
{
    Q_OBJECT

public:
    const TAccountSearchResult& accountSearchResult() const;
    // Stores the result with its main characters first (has main character set when there is
    // one), then notifies.
    void setAccountSearchResult(TAccountSearchResult Result);

signals:
    void receivedAccountSearchResults();
    // Emitted by the protocol handler right after it stored the empty result.
    void receivedNoResultsFound();

private:
    TAccountSearchResult m_Result;
};

} // namespace norva::friends
