#pragma once

#include "input/actions/igameaction.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace norva::test
{

// Runs a game-action handler as the session's router runs it: every action the handler publishes
// is delivered back to it after the action that caused it, and is recorded.
template <typename THandler>
class TGameActionLoopback
{
public:
    explicit TGameActionLoopback(THandler& Handler)
        : m_Handler(Handler)
    {
        QObject::connect(&Handler, &THandler::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Pending.push_back(std::move(pAction)); });
    }
    TGameActionLoopback(const TGameActionLoopback&) = delete;
    TGameActionLoopback& operator=(const TGameActionLoopback&) = delete;

    void route(std::shared_ptr<norva::input::IGameAction> pAction)
    {
        m_Handler.handleGameAction(std::move(pAction));
        while (!m_Pending.empty())
        {
            const std::shared_ptr<norva::input::IGameAction> pPublished = m_Pending.front();
            m_Pending.pop_front();
            m_Published.push_back(pPublished);
            m_Handler.handleGameAction(pPublished);
        }
    }

    const std::vector<std::shared_ptr<norva::input::IGameAction>>& published() const { return m_Published; }
    void clearPublished() { m_Published.clear(); }

    std::vector<std::int32_t> publishedTypes() const
    {
        std::vector<std::int32_t> Types;
        for (const auto& pAction : m_Published)
        {
            Types.push_back(pAction->getType());
        }
        return Types;
    }

private:
    THandler& m_Handler;
    std::deque<std::shared_ptr<norva::input::IGameAction>> m_Pending;
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

} // namespace norva::test
