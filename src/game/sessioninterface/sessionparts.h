#pragma once

#include "game/sessioninterface/igamesession.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace norva::game
{

// The parts of a game session that one user of the session (a dialog or widget controller)
// works with, stated by type in its header: TSessionParts<TMarketStorage, TMarketHandler>.
// Made from the session the user is handed (which may be empty); get<T>() looks the part up at
// the moment it is asked for, so a part the session makes or replaces later is the one found.
// Asking for a type outside the list does not compile. GUI thread only.
template <typename... TParts>
class TSessionParts
{
public:
    TSessionParts() = default;
    explicit TSessionParts(std::shared_ptr<IGameSession> pGameSession)
        : m_pGameSession(std::move(pGameSession))
    {
    }

    // The session's part of type TPart; empty without a session or while the session has none.
    template <typename TPart>
    std::shared_ptr<TPart> get() const
    {
        static_assert((std::is_same_v<TPart, TParts> || ...), "the part is not among the stated session parts");
        return m_pGameSession ? m_pGameSession->template findPart<TPart>() : nullptr;
    }

private:
    std::shared_ptr<IGameSession> m_pGameSession;
};

} // namespace norva::game
