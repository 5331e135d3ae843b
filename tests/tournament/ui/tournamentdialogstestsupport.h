#pragma once

// A started test game session with its tournament storages, and a recorder of what a page or
// dialog publishes.
#include "testgamesession.h"

#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/igameaction.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

#include <QObject>

#include <memory>
#include <vector>

namespace norva::test::tournament
{

// Every game action an object publishes, in order.
class TTournamentPublishedActions : public QObject
{
public:
    template <typename TPublisher>
    explicit TTournamentPublishedActions(TPublisher* pPublisher)
    {
        QObject::connect(pPublisher, &TPublisher::publishGameAction, this,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction) { actions.push_back(pAction); });
    }

    std::vector<int> types() const
    {
        std::vector<int> Types;
        for (const auto& pAction : actions)
        {
            Types.push_back(pAction->getType());
        }
        return Types;
    }

    template <typename TAction>
    std::shared_ptr<TAction> last() const
    {
        return actions.empty() ? nullptr : std::dynamic_pointer_cast<TAction>(actions.back());
    }

    std::vector<std::shared_ptr<norva::input::IGameAction>> actions;
};

struct TTournamentTestSession
{
    TTournamentTestSession()
    {
        pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        pInformation = pSession->requirePart<norva::tournament::TTournamentInformationStorage>();
        pHandler = pSession->requirePart<norva::tournament::TTournamentProtocolMessageHandler>();
    }

    void setPhase(int Phase)
    {
        norva::tournament::TTournamentInfoPhaseData Data;
        Data.currentTournamentPhase = Phase;
        pInformation->setPhaseData(Data);
    }

    TEnglishTexts texts;
    TTempInstallation installation;
    TGameSessionServices services{installation.baseDirectory()};
    std::shared_ptr<TTestGameSession> pSession = services.makeSession();
    std::shared_ptr<norva::tournament::TTournamentInformationStorage> pInformation;
    std::shared_ptr<norva::tournament::TTournamentProtocolMessageHandler> pHandler;
};

} // namespace norva::test::tournament
