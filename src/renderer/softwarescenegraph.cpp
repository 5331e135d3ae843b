#include "renderer/softwarescenegraph.h"

#include "shared/threadsanitizer.h"

#include <QMutexLocker>
#include <QQuickWindow>
#include <QSGTexture>

#include <private/qquickwindow_p.h>
#include <private/qsgcontext_p.h>

#include <utility>

namespace norva::renderer
{

namespace
{

// The render context's texture tables are protected: pointers to these members, taken in a class
// derived from it, reach them in any render context without a cast. Never instantiated.
class TRenderContextTextureTables : public QSGRenderContext
{
public:
    static constexpr auto Mutex = &TRenderContextTextureTables::m_mutex;
    static constexpr auto Textures = &TRenderContextTextureTables::m_textures;
    static constexpr auto TexturesToDelete = &TRenderContextTextureTables::m_texturesToDelete;
};

void freeRenderContextTextures(QSGRenderContext* pContext)
{
    QHash<QObject*, QSGTexture*> Textures;
    QSet<QSGTexture*> TexturesToDelete;
    {
        const QMutexLocker Locker(&(pContext->*TRenderContextTextureTables::Mutex));
        Textures = std::exchange(pContext->*TRenderContextTextureTables::Textures, {});
        TexturesToDelete = std::exchange(pContext->*TRenderContextTextureTables::TexturesToDelete, {});
    }
    // A factory that goes later finds no texture of its own any more, as after the OpenGL
    // backend's invalidation.
    qDeleteAll(Textures);
    qDeleteAll(TexturesToDelete);
}

} // namespace

bool isSoftwareSceneGraph()
{
    return QQuickWindow::sceneGraphBackend() == QLatin1String("software");
}

void freeImageTexturesWithTheSceneGraph(QQuickWindow* pWindow)
{
    QSGRenderContext* pContext = QQuickWindowPrivate::get(pWindow)->context;
    if (pContext == nullptr)
    {
        return;
    }
    // Emitted where the context ends its scene graph (on the render thread of a threaded loop),
    // after the window has dropped its nodes.
    QObject::connect(
        pContext, &QSGRenderContext::invalidated, pContext,
        [pContext]
        {
            freeRenderContextTextures(pContext);
            // The render thread's last reads of the window's items (Qt drops their nodes before)
            // and of this call's own state; the GUI thread frees both after the render thread
            // ended, for ThreadSanitizer.
            ::shared::handOver(::shared::sceneGraphSynchronisationKey());
        },
        Qt::DirectConnection);
    // The GUI thread destroys the context after the render thread ended, and this call's state
    // with it. The call takes nothing with it: it reads no memory before its takeover.
    QObject::connect(
        pContext, &QObject::destroyed, pContext,
        [] { ::shared::takeOver(::shared::sceneGraphSynchronisationKey()); }, Qt::DirectConnection);
}

} // namespace norva::renderer
