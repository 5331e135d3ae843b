#include "gamewindow/spellsandskills/spellsandskillsclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/spellsandskills/cooldownbarcontroller.h"

#include <QQuickItem>

namespace norva::gamewindow
{

void TSpellsAndSkillsClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TCooldownBarController>("m_pCooldownBarController");
}

void TSpellsAndSkillsClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case CooldownBar:
        Services.provides<TCooldownBarController>().needs<TGameWindowController>();
        return;
    default:
        return;
    }
}

void TSpellsAndSkillsClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != CooldownBar)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    Context.publish(std::make_shared<TCooldownBarController>(pGameWindow->findCooldownBar()));
}

void TSpellsAndSkillsClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                     const norva::client::TGameSessionChange& Change)
{
    if (const auto pCooldownBar = Context.find<TCooldownBarController>())
    {
        pCooldownBar->setGameSession(Change.pNewSession);
    }
}

void TSpellsAndSkillsClientModule::runFrame(norva::client::TClientModuleContext& Context, int,
                                            const norva::client::TClientFrame& Frame)
{
    if (const auto pCooldownBar = Context.find<TCooldownBarController>())
    {
        pCooldownBar->updateForFrame(Frame.nextFrameTimestamp);
    }
}

} // namespace norva::gamewindow
