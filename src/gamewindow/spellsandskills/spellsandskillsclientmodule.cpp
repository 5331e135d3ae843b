#include "gamewindow/spellsandskills/spellsandskillsclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/spellsandskills/cooldownbarcontroller.h"

#include <QQuickItem>

namespace norva::gamewindow
{

void TSpellsAndSkillsClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TCooldownBarController>("m_pCooldownBarController");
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

} // namespace norva::gamewindow
