#include "tutorial/sessiondumphintsprocessor.h"

#include "input/actions/gameactionsessiondumpskipto.h"
#include "input/actions/gameactiontype.h"
#include "tutorial/sessiondumphints.h"

namespace norva::tutorial
{

TSessiondumpHintsProcessor::TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> pHints)
    : m_pHintsRaw(pHints.get())
    , m_pHints(std::move(pHints))
{
}

TSessiondumpHintsProcessor::~TSessiondumpHintsProcessor() = default;

void TSessiondumpHintsProcessor::advanceToNextHint()
{
    m_pCurrentHint = m_pHintsRaw ? m_pHintsRaw->getNextPendingHint() : nullptr;
}

void TSessiondumpHintsProcessor::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    if (pGameAction->getType() == norva::input::GameActionType::SessiondumpSkipTo)
    {
        // The player performs the skip; the hints jumped over are never published.
        if (const auto* pSkip = dynamic_cast<const norva::input::TGameActionSessiondumpSkipTo*>(pGameAction.get());
            pSkip && m_pHintsRaw)
        {
            m_pHintsRaw->markHintsProcessedBefore(pSkip->getTargetTime());
            advanceToNextHint();
        }
        return;
    }
    if (m_pCurrentHint && m_pCurrentHint->getHintType() == TSessiondumpHintBase::Condition)
    {
        static_cast<TSessiondumpHintCondition&>(*m_pCurrentHint).handleGameAction(pGameAction);
    }
}

} // namespace norva::tutorial

#include "moc_sessiondumphintsprocessor.cpp"
