#include "friends/friendsaccountsearchstorage.h"

#include <algorithm>

namespace norva::friends
{

const TAccountSearchResult& TFriendsAccountSearchStorage::accountSearchResult() const
{
    return m_Result;
}

void TFriendsAccountSearchStorage::setAccountSearchResult(TAccountSearchResult Result)
{
    m_Result = std::move(Result);
    auto& Characters = m_Result.characters;
    if (!Characters.empty())
    {
        // Only the main-character flag orders the characters; the others keep no order.
        std::sort(Characters.begin(), Characters.end(),
                  [](const auto& Left, const auto& Right) { return Left.isMainCharacter && !Right.isMainCharacter; });
        if (Characters.front().isMainCharacter)
            m_Result.hasMainCharacter = true;
    }
    emit receivedAccountSearchResults();
}

} // namespace norva::friends

#include "moc_friendsaccountsearchstorage.cpp"
