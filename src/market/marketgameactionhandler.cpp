#include "market/marketgameactionhandler.h"

#include "input/actions/gameactionmarketbrowse.h"
#include "input/actions/gameactiontype.h"
#include "market/marketprotocolmessagehandler.h"

namespace norva::market
{

TMarketGameActionHandler::TMarketGameActionHandler(std::shared_ptr<TMarketProtocolMessageHandler> pProtocolHandler)
    : m_pProtocolHandler(std::move(pProtocolHandler))
{
}

TMarketGameActionHandler::~TMarketGameActionHandler() = default;

void TMarketGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == norva::input::GameActionType::MarketBrowse)
    {
        handleMarketBrowseGameAction(std::dynamic_pointer_cast<norva::input::TGameActionMarketBrowse>(pGameAction));
    }
}

void TMarketGameActionHandler::handleMarketBrowseGameAction(
    std::shared_ptr<norva::input::TGameActionMarketBrowse> pGameActionMarketBrowse)
{
    if (pGameActionMarketBrowse)
    {
        m_pProtocolHandler->browseObject(pGameActionMarketBrowse->getObjectTypeID(),
                                         pGameActionMarketBrowse->getTier());
    }
}

} // namespace norva::market

#include "moc_marketgameactionhandler.cpp"
