#include "renderer/rendererclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/spriteresolver.h"

namespace norva::renderer
{

TRendererClientModule::~TRendererClientModule() = default;

TRendererClientModule::TRendererClientModule()
{
    part<TSpriteTextureProvider>("m_pSpriteTextureProvider", SpriteTextureProvider,
                                 [](norva::contracts::TClientModuleContext& Context)
                                 {
                                     return std::make_shared<TSpriteTextureProvider>(
                                         Context.mainWindow(), Context.require<norva::sprites::TSpriteResolver>());
                                 })
        .needs<norva::sprites::TSpriteResolver>();
    step(SpriteTextureProvider,
         [](norva::contracts::TClientModuleContext& Context)
         {
             Context.setContextProperty(QStringLiteral("SpriteTextureProvider"),
                                        Context.require<TSpriteTextureProvider>().get());
         });
}

void TRendererClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int)
{
    Context.addGameActionHandler(Context.require<TSpriteTextureProvider>().get());
}

} // namespace norva::renderer
