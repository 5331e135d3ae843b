#include "exaltation/ui/exaltationforgeconversionpagecontroller.h"

#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationstorage.h"
#include "game/sessioninterface/igamesession.h"

namespace norva::exaltation
{

TExaltationForgeConversionPageController::TExaltationForgeConversionPageController(QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
{
}

TExaltationForgeConversionPageController::~TExaltationForgeConversionPageController()
{
    m_SessionConnections.disconnectAll();
}

void TExaltationForgeConversionPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    m_pStorage.reset();
    m_pProtocolHandler.reset();
    if (m_pGameSession)
    {
        m_pStorage = m_SessionParts.get<norva::exaltation::TExaltationStorage>();
        m_pProtocolHandler = m_SessionParts.get<norva::exaltation::TExaltationProtocolMessageHandler>();
        if (m_pStorage)
        {
            m_SessionConnections.add(connect(m_pStorage.get(),
                                             &norva::exaltation::TExaltationStorage::currentDustLimitChanged, this,
                                             &TExaltationForgeConversionPageController::increaseDustLimitValueChanged));
        }
    }
    emit increaseDustLimitValueChanged();
}

int TExaltationForgeConversionPageController::getConvertDustToSliversCost() const
{
    return m_pStorage ? int(m_pStorage->getDustPerSliver()) * int(m_pStorage->getSliversPerDustConversion()) : 0;
}

int TExaltationForgeConversionPageController::getConvertDustToSliversResult() const
{
    return m_pStorage ? int(m_pStorage->getSliversPerDustConversion()) : 0;
}

int TExaltationForgeConversionPageController::getConvertSliversToCoresCost() const
{
    return m_pStorage ? int(m_pStorage->getSliversPerCore()) : 0;
}

int TExaltationForgeConversionPageController::getIncreaseDustLimitCost() const
{
    return m_pStorage ? int(m_pStorage->getCurrentDustLimit()) - int(m_pStorage->getDustLimitIncreaseBase()) : 0;
}

int TExaltationForgeConversionPageController::getIncreaseDustLimitResult() const
{
    return m_pStorage ? int(m_pStorage->getCurrentDustLimit()) + 1 : 0;
}

bool TExaltationForgeConversionPageController::isMaxDustLimitReached() const
{
    return !m_pStorage || m_pStorage->getCurrentDustLimit() >= m_pStorage->getMaximumDustLimit();
}

void TExaltationForgeConversionPageController::convertDust()
{
    if (m_pProtocolHandler)
    {
        m_pProtocolHandler->sendConvertDustToSlivers();
    }
}

void TExaltationForgeConversionPageController::convertSlivers()
{
    if (m_pProtocolHandler)
    {
        m_pProtocolHandler->sendConvertSliversToCore();
    }
}

void TExaltationForgeConversionPageController::increaseDustLimit()
{
    if (m_pProtocolHandler)
    {
        m_pProtocolHandler->sendIncreaseDustLimit();
    }
}

} // namespace norva::exaltation

#include "moc_exaltationforgeconversionpagecontroller.cpp"
