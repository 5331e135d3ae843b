#include "game/session/igamesession.h"

namespace norva::game
{

IGameSession::IGameSession() = default;

IGameSession::~IGameSession() = default;

void IGameSession::closeConnection() {}

std::shared_ptr<norva::chat::TTextStorage> IGameSession::getTextStorage() const
{
    return nullptr;
}

std::shared_ptr<norva::chat::TChatProtocolMessageHandler> IGameSession::getChatProtocolMessageHandler() const
{
    return nullptr;
}

std::shared_ptr<norva::chat::TChatGameActionHandler> IGameSession::getChatGameActionHandler() const
{
    return nullptr;
}

std::shared_ptr<norva::creatures::TBattleListRenderProvider> IGameSession::getBattleListRenderProvider() const
{
    return nullptr;
}

std::shared_ptr<norva::trade::TNPCTradeStorage> IGameSession::getNPCTradeStorage() const
{
    return nullptr;
}

std::shared_ptr<norva::trade::TNPCTradeProtocolMessageHandler> IGameSession::getNPCTradeProtocolMessageHandler() const
{
    return nullptr;
}

std::shared_ptr<norva::trade::TPlayerTradeStorage> IGameSession::getPlayerTradeStorage() const
{
    return nullptr;
}

std::shared_ptr<norva::trade::TPlayerTradeProtocolMessageHandler>
IGameSession::getPlayerTradeProtocolMessageHandler() const
{
    return nullptr;
}

std::shared_ptr<norva::quickloot::TQuickLootStorage> IGameSession::getQuickLootStorage() const
{
    return nullptr;
}

} // namespace norva::game

#include "moc_igamesession.cpp"
