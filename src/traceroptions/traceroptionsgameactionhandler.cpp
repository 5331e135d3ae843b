#include "traceroptions/traceroptionsgameactionhandler.h"

#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionupdatetraceroptions.h"
#include "input/actions/gameactionvip.h"
#include "traceroptions/traceroptionsprotocolmessagehandler.h"
#include "traceroptions/traceroptionsstorage.h"

#include <QColor>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

namespace norva::traceroptions
{

namespace
{

using TTracerNameList = TTracerOptionsProtocolMessageHandler::TNameList;

// The names of First that Second lacks, in set order.
TTracerNameList tracerNamesMissingIn(const std::set<QString>& First, const std::set<QString>& Second)
{
    TTracerNameList Result;
    std::set_difference(First.begin(), First.end(), Second.begin(), Second.end(), std::back_inserter(Result));
    return Result;
}

} // namespace

TTracerOptionsGameActionHandler::TTracerOptionsGameActionHandler(
    std::shared_ptr<TTracerOptionsProtocolMessageHandler> pProtocolHandler,
    std::shared_ptr<TTracerOptionsStorage> pStorage)
    : m_pProtocolHandler(std::move(pProtocolHandler))
    , m_pStorage(std::move(pStorage))
{
}

TTracerOptionsGameActionHandler::~TTracerOptionsGameActionHandler() = default;

void TTracerOptionsGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    namespace ActionType = norva::input::GameActionType;
    if (!pGameAction)
    {
        return;
    }
    const TTracerOptionsStorage& Stored = *m_pStorage;
    switch (pGameAction->getType())
    {
    case ActionType::ToggleExiaAllowAll:
        toggleAllowEveryone();
        return;
    case ActionType::UpdateTracerOptions:
    {
        const auto pUpdate = std::dynamic_pointer_cast<norva::input::TGameActionUpdateTracerOptions>(pGameAction);
        if (!pUpdate)
        {
            return;
        }
        const std::set<QString> StoredCharacters = Stored.characterWhitelist();
        const std::set<QString> StoredGuilds = Stored.guildWhitelist();
        m_pProtocolHandler->sendUpdateTracerOptions(
            pUpdate->isAllowEveryone(), pUpdate->isAllowGuild(), pUpdate->isAllowParty(), pUpdate->isAllowVIPs(),
            pUpdate->isAllowCharacterWhitelist(), pUpdate->isAllowGuildWhitelist(),
            tracerNamesMissingIn(pUpdate->getCharacterWhitelist(), StoredCharacters),
            tracerNamesMissingIn(StoredCharacters, pUpdate->getCharacterWhitelist()),
            tracerNamesMissingIn(pUpdate->getGuildWhitelist(), StoredGuilds),
            tracerNamesMissingIn(StoredGuilds, pUpdate->getGuildWhitelist()));
        return;
    }
    case ActionType::AddToTracerWhitelist:
    case ActionType::RemoveFromTracerWhitelist:
    {
        const auto pVip = std::dynamic_pointer_cast<norva::input::TGameActionVip>(pGameAction);
        if (!pVip)
        {
            return;
        }
        const bool Add = pVip->getType() == ActionType::AddToTracerWhitelist;
        const TTracerNameList Named{pVip->getName()};
        m_pProtocolHandler->sendUpdateTracerOptions(Stored.allowEveryone(), Stored.allowGuild(), Stored.allowParty(),
                                                    Stored.allowVIPs(), Stored.allowCharacterWhitelist(),
                                                    Stored.allowGuildWhitelist(), Add ? Named : TTracerNameList{},
                                                    Add ? TTracerNameList{} : Named, {}, {});
        return;
    }
    default:
        return;
    }
}

void TTracerOptionsGameActionHandler::toggleAllowEveryone()
{
    const TTracerOptionsStorage& Stored = *m_pStorage;
    const bool AllowEveryone = !Stored.allowEveryone();
    m_pProtocolHandler->sendUpdateTracerOptions(AllowEveryone, Stored.allowGuild(), Stored.allowParty(),
                                                Stored.allowVIPs(), Stored.allowCharacterWhitelist(),
                                                Stored.allowGuildWhitelist(), {}, {}, {}, {});
    const QString Text = AllowEveryone ? qtTrId("traceroptions_toggle_allow_everyone_to_true")
                                       : qtTrId("traceroptions_toggle_allow_everyone_to_false");
    emit publishGameAction(std::make_shared<norva::input::TGameActionSetStatusLine>(Text, QColor(240, 240, 240, 255)));
}

} // namespace norva::traceroptions

#include "moc_traceroptionsgameactionhandler.cpp"
