#pragma once

#include "input/actions/igameaction.h"
#include "sprites/types/spriteidentifier.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <memory>
#include <set>

namespace norva::appearances
{
class IAppearanceInstanceSpriteInfo;
class TSpritesheetAppearanceInstanceSpriteInfo;
class TMaskedAppearanceInstanceSpriteInfo;
class TLayeredAppearanceInstanceSpriteInfo;
class TCreatureMarkAppearanceInstanceSpriteInfo;
class TWorldmapHighlightBaseplateSpriteInfo;
} // namespace norva::appearances

namespace norva::sprites
{

class IMinimapTileImageSource;
class TAssetSpritesheetIdentifier;
class TMinimapTileSpritesheetIdentifier;
class TEffectWrapperSpritesheetIdentifier;
class TImageResourceSpriteIdentifier;
class TSprite;
class TSpritesheetManager;

using TSpritePointer = std::shared_ptr<TSprite>;

// Turns sprite identifiers into sprites: cuts them out of decoded sheets, colours outfits
// through their masks, stacks layers, draws creature marks and wraps whole sheets and minimap
// tiles. Answers null while a sheet is not decoded yet; callers ask again on a later frame; a
// minimap tile that is not available yet is drawn black. Nothing is logged and nothing throws
// for missing data. Requests that arrive as game actions (type 275) are answered with one game
// action each (type 276), retried on every turn of the event loop until answered.
class TSpriteResolver : public QObject
{
    Q_OBJECT

public:
    explicit TSpriteResolver(std::shared_ptr<TSpritesheetManager> pSpritesheetManager,
                             std::shared_ptr<IMinimapTileImageSource> pMinimapTileManager = nullptr);
    ~TSpriteResolver() override;

    virtual TSpritePointer resolve(const ISpriteIdentifier& Identifier);
    virtual TSpritePointer resolveSpriteInfo(const appearances::IAppearanceInstanceSpriteInfo& Info);
    virtual TSpritePointer resolveSpritesheetSprite(const appearances::TSpritesheetAppearanceInstanceSpriteInfo& Info);
    virtual TSpritePointer resolveMaskedSprite(const appearances::TMaskedAppearanceInstanceSpriteInfo& Info);
    virtual TSpritePointer resolveLayeredSprite(const appearances::TLayeredAppearanceInstanceSpriteInfo& Info);
    virtual TSpritePointer resolveCreatureMark(const appearances::TCreatureMarkAppearanceInstanceSpriteInfo& Info);
    virtual TSpritePointer resolveHighlightBaseplate(const appearances::TWorldmapHighlightBaseplateSpriteInfo& Info);
    virtual TSpritePointer resolveImageResource(const TImageResourceSpriteIdentifier& Identifier);
    virtual TSpritePointer resolveAssetSpritesheet(const TAssetSpritesheetIdentifier& Identifier);
    // Never null: a tile the tile manager cannot give yet is the black blank tile.
    virtual TSpritePointer resolveMinimapTile(const TMinimapTileSpritesheetIdentifier& Identifier);
    virtual TSpritePointer resolveEffectWrapper(const TEffectWrapperSpritesheetIdentifier& Identifier);

    // The frame of a horizontal strip of 32 x 32 frames whose left edge is (index * 32) modulo
    // the strip's width; null for an empty strip.
    static QImage baseplateFrame(const QImage& Strip, int FrameIndex);

    // Answers every pending request whose sprite can be made now; the rest wait for the retry
    // timer.
    void processPendingRequests();

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // Takes requests (type 275); every other action is ignored.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    // 256 x 256 black: the image of a minimap tile that does not exist.
    QImage m_BlankTile;
    std::shared_ptr<TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<IMinimapTileImageSource> m_pMinimapTileManager;
    QTimer m_RetryTimer;
    // Ordered by address: equal identifiers requested twice stay two requests with two answers.
    std::set<std::unique_ptr<ISpriteIdentifier>> m_PendingRequests;
};

} // namespace norva::sprites
