#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

class QQmlContext;

namespace norva::renderer
{
class TSpriteScenegraphDrawCommand;
}

namespace norva::sprites
{

// The fixed pictures of the program's resources that the map renderers draw (minimap markers,
// the cyclopedia map's icons), kept by small integer ids and turned into sprite draw commands
// centred on a point. Always owned by a shared pointer; published to QML as the context property
// "ResourceSpritesManager".
class TResourceSpritesManager : public QObject, public std::enable_shared_from_this<TResourceSpritesManager>
{
    Q_OBJECT

public:
    static constexpr const char* ContextPropertyName = "ResourceSpritesManager";

    // Registers the pointer type with Qt's meta-type system as "TResourceSpritesManager*".
    explicit TResourceSpritesManager(QObject* pParent = nullptr);
    ~TResourceSpritesManager() override;

    // Loads the picture (format detected from its data) and keeps it under the id, replacing an
    // earlier entry. A picture that cannot be read is kept as a null image of size 0 x 0 and
    // logged.
    void addResourceImage(const QString& Path, std::uint32_t Id);
    // A command for the whole picture of the id centred on (X, Y). An id never added gets, and
    // keeps, an entry without picture (size -1 x -1, empty path).
    std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> createDrawCommandCenteredAt(std::uint32_t Id, double X,
                                                                                        double Y);
    // The registered size of the id's picture. Throws std::out_of_range "invalid map<K, T> key"
    // for an id without entry.
    QSize getImageSize(std::uint32_t Id) const;

    // The manager held by the context's property "ResourceSpritesManager", or null when the
    // property is missing, holds another kind of object, or the manager is not shared-owned.
    static std::shared_ptr<TResourceSpritesManager> fromQmlContext(const QQmlContext* pContext);

private:
    struct TEntry
    {
        QImage Image;
        std::int32_t Width = -1;
        std::int32_t Height = -1;
        QString Path;
    };

    const TEntry& findEntry(std::uint32_t Id) const;

    // Renderers may ask from the scene graph's thread while a stray look-up of an unknown id adds
    // its entry, so the map is locked.
    mutable std::mutex m_Mutex;
    std::map<std::uint32_t, TEntry> m_Entries;
};

// A command drawing the source rectangle (inclusive corners) of the picture at Path, centred on
// (X, Y): the target has the source's size, its left at X - (w + 1) / 2 (w = right - left, the
// halving in integers, the difference truncated toward zero), its top likewise.
std::unique_ptr<renderer::TSpriteScenegraphDrawCommand>
createImageResourceSpriteDrawCommand(const QString& Path, const QRect& SourceRectangle, double X, double Y);

} // namespace norva::sprites
