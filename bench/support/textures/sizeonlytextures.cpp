#include "support/textures/sizeonlytextures.h"

namespace norva::bench
{

TOffscreenSpriteTextures::TOffscreenSpriteTextures()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int Argc = 1;
    static char Name[] = "norva_benchmark";
    static char* Argv[] = {Name, nullptr};
    pApplication = std::make_unique<QGuiApplication>(Argc, Argv);
    pWindow = std::make_unique<QQuickWindow>();
    pProvider = std::make_unique<renderer::TSpriteTextureProvider>(
        pWindow.get(), std::make_shared<TSquareResolver>(), std::make_shared<TSizeOnlyTextureCreator>());
}

} // namespace norva::bench
