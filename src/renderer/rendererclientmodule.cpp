#include "renderer/rendererclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/phaseservices.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/spriteresolver.h"

namespace norva::renderer
{

TRendererClientModule::TRendererClientModule() = default;

TRendererClientModule::~TRendererClientModule() = default;

void TRendererClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TSpriteTextureProvider>("m_pSpriteTextureProvider");
}

void TRendererClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case SpriteTextureProvider:
        Services.provides<TSpriteTextureProvider>().needs<norva::sprites::TSpriteResolver>();
        return;
    default:
        return;
    }
}

void TRendererClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case SpriteTextureProvider:
    {
        const auto pProvider = std::make_shared<TSpriteTextureProvider>(
            Context.mainWindow(), Context.require<norva::sprites::TSpriteResolver>());
        Context.publish(pProvider);
        Context.setContextProperty(QStringLiteral("SpriteTextureProvider"), pProvider.get());
        return;
    }
    default:
        return;
    }
}

void TRendererClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    Context.addGameActionHandler(Context.require<TSpriteTextureProvider>().get());
}

} // namespace norva::renderer
