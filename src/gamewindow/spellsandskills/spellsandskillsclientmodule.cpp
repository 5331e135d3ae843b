#include "gamewindow/spellsandskills/spellsandskillsclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/phaseservices.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/spellsandskills/cooldownbarcontroller.h"

#include <QQuickItem>

namespace norva::gamewindow
{

void TSpellsAndSkillsClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<TCooldownBarController>("m_pCooldownBarController");
}

void TSpellsAndSkillsClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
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

void TSpellsAndSkillsClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != CooldownBar)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    Context.publish(std::make_shared<TCooldownBarController>(pGameWindow->findCooldownBar()));
}

void TSpellsAndSkillsClientModule::changeGameSession(norva::contracts::TClientModuleContext& Context, int,
                                                     const norva::contracts::TGameSessionChange& Change)
{
    if (const auto pCooldownBar = Context.find<TCooldownBarController>())
    {
        pCooldownBar->setGameSession(Change.pNewSession);
    }
}

void TSpellsAndSkillsClientModule::runFrame(norva::contracts::TClientModuleContext& Context, int,
                                            const norva::contracts::TClientFrame& Frame)
{
    if (const auto pCooldownBar = Context.find<TCooldownBarController>())
    {
        pCooldownBar->updateForFrame(Frame.nextFrameTimestamp);
    }
}

} // namespace norva::gamewindow
