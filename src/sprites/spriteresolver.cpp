#include "sprites/spriteresolver.h"

#include "appearances/types/creaturemarkappearanceinstancespriteinfo.h"
#include "appearances/types/layeredappearanceinstancespriteinfo.h"
#include "appearances/types/maskedappearanceinstancespriteinfo.h"
#include "appearances/types/spritesheetappearanceinstancespriteinfo.h"
#include "appearances/types/worldmaphighlightbaseplatespriteinfo.h"
#include "input/actions/gameactionresolvesprite.h"
#include "input/actions/gameactionspriteresolved.h"
#include "shared/imageconversion.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/effectwrapperspritesheetidentifier.h"
#include "sprites/imageresourcespriteidentifier.h"
#include "sprites/singlesprite.h"
#include "sprites/spriteinspritesheet.h"
#include "sprites/spritesheetmanager.h"
#include "sprites/types/minimaptilespritesheetidentifier.h"

#include "input/actions/gameactiontype.h"
#include "sprites/types/iminimaptileimagesource.h"

#include <QDebug>
#include <QMutex>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <exception>
#include <map>
#include <vector>

namespace norva::sprites
{
namespace
{
constexpr char BaseplateResource[] = ":/cursors/highlight-baseplate.png";

QImage cut(const TSpritesheetPointer& pSheet, const TSpriteFromSpritesheetInfo& Sprite)
{
    return ::shared::convertImageOnThisThread(pSheet->copy(Sprite.getRectangle()), QImage::Format_ARGB32_Premultiplied);
}

// Mask colours that pick an outfit colour; any other pixel leaves the base unchanged.
QRgb maskMultiplier(QRgb MaskPixel, const appearances::TOutfitColors& Colors)
{
    switch (MaskPixel)
    {
    case 0xffffff00u:
        return Colors.Head.rgb();
    case 0xffff0000u:
        return Colors.Torso.rgb();
    case 0xff00ff00u:
        return Colors.Legs.rgb();
    case 0xff0000ffu:
        return Colors.Detail.rgb();
    default:
        return 0xffffffffu;
    }
}
} // namespace

TSpriteResolver::TSpriteResolver(std::shared_ptr<TSpritesheetManager> pSpritesheetManager,
                                 std::shared_ptr<IMinimapTileImageSource> pMinimapTileManager)
    : m_BlankTile(IMinimapTileImageSource::TileImageSize, IMinimapTileImageSource::TileImageSize,
                  QImage::Format_ARGB32_Premultiplied)
    , m_pSpritesheetManager(std::move(pSpritesheetManager))
    , m_pMinimapTileManager(std::move(pMinimapTileManager))
{
    m_BlankTile.fill(Qt::black);
    // The game-action router may sit behind a queued connection.
    input::registerGameActionMetaType();
    m_RetryTimer.setSingleShot(true);
    m_RetryTimer.setInterval(0);
    connect(&m_RetryTimer, &QTimer::timeout, this, &TSpriteResolver::processPendingRequests);
}

TSpriteResolver::~TSpriteResolver() = default;

TSpritePointer TSpriteResolver::resolve(const ISpriteIdentifier& Identifier)
{
    TSpritePointer pSprite;
    switch (Identifier.getIdentifierKind())
    {
    case ISpriteIdentifier::ImageResource:
    {
        const auto& Resource = static_cast<const IResourceSpriteIdentifier&>(Identifier);
        if (Resource.getResourceKind() == IResourceSpriteIdentifier::Image)
        {
            pSprite = resolveImageResource(static_cast<const TImageResourceSpriteIdentifier&>(Resource));
        }
        break;
    }
    case ISpriteIdentifier::AppearanceInstanceSpriteInfo:
        pSprite = resolveSpriteInfo(static_cast<const appearances::IAppearanceInstanceSpriteInfo&>(Identifier));
        break;
    case ISpriteIdentifier::AssetSpritesheet:
        return resolveAssetSpritesheet(static_cast<const TAssetSpritesheetIdentifier&>(Identifier));
    case ISpriteIdentifier::MinimapTile:
        return resolveMinimapTile(static_cast<const TMinimapTileSpritesheetIdentifier&>(Identifier));
    case ISpriteIdentifier::EffectWrapper:
        return resolveEffectWrapper(static_cast<const TEffectWrapperSpritesheetIdentifier&>(Identifier));
    default:
        return nullptr;
    }
    if (pSprite)
    {
        pSprite->setTrim(true);
    }
    return pSprite;
}

TSpritePointer TSpriteResolver::resolveSpriteInfo(const appearances::IAppearanceInstanceSpriteInfo& Info)
{
    using namespace appearances;
    switch (Info.getSpriteInfoKind())
    {
    case IAppearanceInstanceSpriteInfo::Spritesheet:
        return resolveSpritesheetSprite(static_cast<const TSpritesheetAppearanceInstanceSpriteInfo&>(Info));
    case IAppearanceInstanceSpriteInfo::Masked:
        return resolveMaskedSprite(static_cast<const TMaskedAppearanceInstanceSpriteInfo&>(Info));
    case IAppearanceInstanceSpriteInfo::Layered:
        return resolveLayeredSprite(static_cast<const TLayeredAppearanceInstanceSpriteInfo&>(Info));
    case IAppearanceInstanceSpriteInfo::CreatureMark:
        return resolveCreatureMark(static_cast<const TCreatureMarkAppearanceInstanceSpriteInfo&>(Info));
    case IAppearanceInstanceSpriteInfo::WorldmapHighlightBaseplate:
        return resolveHighlightBaseplate(static_cast<const TWorldmapHighlightBaseplateSpriteInfo&>(Info));
    default:
        return nullptr;
    }
}

TSpritePointer
TSpriteResolver::resolveSpritesheetSprite(const appearances::TSpritesheetAppearanceInstanceSpriteInfo& Info)
{
    const auto& pReference = Info.getSprite();
    if (!pReference)
    {
        return nullptr;
    }
    const TSpritesheetPointer pSheet = m_pSpritesheetManager->getSpritesheet(pReference->getSpritesheetFileName());
    if (!pSheet)
    {
        return nullptr;
    }
    return std::make_shared<TSpriteInSpritesheet>(pSheet, pReference->getRectangle(), pReference->isOpaque(), 1.0);
}

TSpritePointer TSpriteResolver::resolveMaskedSprite(const appearances::TMaskedAppearanceInstanceSpriteInfo& Info)
{
    if (!Info.getBase() || !Info.getMask())
    {
        return nullptr;
    }
    const TSpritesheetPointer pBaseSheet =
        m_pSpritesheetManager->getSpritesheet(Info.getBase()->getSpritesheetFileName());
    const TSpritesheetPointer pMaskSheet =
        m_pSpritesheetManager->getSpritesheet(Info.getMask()->getSpritesheetFileName());
    if (!pBaseSheet || !pMaskSheet)
    {
        return nullptr;
    }
    const QImage Base = cut(pBaseSheet, *Info.getBase());
    const QImage Mask = cut(pMaskSheet, *Info.getMask());
    // Built unpremultiplied, as pixel() reads, then converted: a semi-transparent base pixel
    // stays a valid premultiplied value.
    QImage Result(Base.size(), QImage::Format_ARGB32);
    for (int Y = 0; Y < Base.height(); ++Y)
    {
        for (int X = 0; X < Base.width(); ++X)
        {
            const QRgb Pixel = Base.pixel(X, Y);
            // A mask smaller than the base leaves the rest of the base unchanged.
            const QRgb Multiplier = Mask.valid(X, Y) ? maskMultiplier(Mask.pixel(X, Y), Info.getColors()) : 0xffffffffu;
            Result.setPixel(X, Y,
                            qRgba(qRed(Pixel) * qRed(Multiplier) / 255, qGreen(Pixel) * qGreen(Multiplier) / 255,
                                  qBlue(Pixel) * qBlue(Multiplier) / 255, qAlpha(Pixel)));
        }
    }
    return std::make_shared<TSingleSprite>(
        ::shared::convertImageOnThisThread(Result, QImage::Format_ARGB32_Premultiplied));
}

TSpritePointer TSpriteResolver::resolveLayeredSprite(const appearances::TLayeredAppearanceInstanceSpriteInfo& Info)
{
    std::vector<TSpritePointer> Layers;
    for (const auto& pLayer : Info.getLayers())
    {
        TSpritePointer pSprite = pLayer ? resolveSpriteInfo(*pLayer) : nullptr;
        if (!pSprite)
        {
            return nullptr;
        }
        Layers.push_back(std::move(pSprite));
    }
    if (Layers.empty())
    {
        return nullptr;
    }
    TSpritePointer pResult = Layers.front();
    for (std::size_t Index = 1; Index < Layers.size(); ++Index)
    {
        QImage Accumulated =
            ::shared::convertImageOnThisThread(pResult->getImage(), QImage::Format_ARGB32_Premultiplied);
        const QImage Layer =
            ::shared::convertImageOnThisThread(Layers[Index]->getImage(), QImage::Format_ARGB32_Premultiplied);
        {
            QPainter Painter(&Accumulated);
            Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            Painter.drawImage(Accumulated.rect(), Layer);
        }
        pResult = std::make_shared<TSingleSprite>(Accumulated);
    }
    return pResult;
}

TSpritePointer TSpriteResolver::resolveCreatureMark(const appearances::TCreatureMarkAppearanceInstanceSpriteInfo& Info)
{
    // A QImage rather than a QPixmap: the texture provider may ask from the render thread.
    QImage Image(32, 32, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    {
        QPainter Painter(&Image);
        Painter.setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
        int Index = 0;
        for (const QColor& Color : Info.getColors())
        {
            QPen Pen(Color, 2);
            Pen.setJoinStyle(Qt::MiterJoin);
            Painter.setPen(Pen);
            Painter.drawRect(1 + 2 * Index, 1 + 2 * Index, 30 - 4 * Index, 30 - 4 * Index);
            ++Index;
        }
    }
    return std::make_shared<TSingleSprite>(Image);
}

QImage TSpriteResolver::baseplateFrame(const QImage& Strip, int FrameIndex)
{
    if (Strip.width() <= 0)
    {
        return QImage();
    }
    const int Left = (FrameIndex * 32) % Strip.width();
    return Strip.copy(Left, 0, 32, 32);
}

TSpritePointer
TSpriteResolver::resolveHighlightBaseplate(const appearances::TWorldmapHighlightBaseplateSpriteInfo& Info)
{
    static QMutex Mutex;
    static std::map<int, TSpritePointer> Frames;
    static const QImage Strip(QString::fromLatin1(BaseplateResource));
    if (Strip.isNull())
    {
        return nullptr;
    }
    const int Left = (Info.getFrameIndex() * 32) % Strip.width();
    QMutexLocker Lock(&Mutex);
    TSpritePointer& pFrame = Frames[Left];
    if (!pFrame)
    {
        pFrame = std::make_shared<TSingleSprite>(baseplateFrame(Strip, Info.getFrameIndex()));
    }
    return pFrame;
}

TSpritePointer TSpriteResolver::resolveImageResource(const TImageResourceSpriteIdentifier& Identifier)
{
    const QImage Picture(Identifier.getResourceName());
    if (Picture.isNull())
    {
        return nullptr;
    }
    const QRect& Source = Identifier.getSourceRectangle();
    return std::make_shared<TSingleSprite>(
        ::shared::convertImageOnThisThread(Picture.copy(Source.left(), Source.top(), Source.right() - Source.left() + 1,
                                                        Source.bottom() - Source.top() + 1),
                                           QImage::Format_ARGB32_Premultiplied));
}

TSpritePointer TSpriteResolver::resolveAssetSpritesheet(const TAssetSpritesheetIdentifier& Identifier)
{
    const TSpritesheetPointer pSheet = m_pSpritesheetManager->getSpritesheet(Identifier.getSpritesheetFileName());
    if (!pSheet)
    {
        return nullptr;
    }
    // A scale of 0 or below would make the texture's scaled rectangle divide by it, so such
    // sheets are drawn at scale 1.
    const float Factor = Identifier.getScaleFactor();
    const double Scale = std::isfinite(Factor) && Factor > 0.0f ? double(Factor) : 1.0;
    auto pSprite = std::make_shared<TSingleSprite>(*pSheet, Scale);
    pSprite->setCanUseAtlas(false);
    return pSprite;
}

TSpritePointer TSpriteResolver::resolveMinimapTile(const TMinimapTileSpritesheetIdentifier& Identifier)
{
    std::optional<QImage> Image;
    if (m_pMinimapTileManager)
    {
        Image = m_pMinimapTileManager->getMinimapTileImage(Identifier.getTileOrigin(), Identifier.getImageKind());
    }
    return std::make_shared<TSingleSprite>(Image ? *Image : m_BlankTile, Identifier.getScale());
}

TSpritePointer TSpriteResolver::resolveEffectWrapper(const TEffectWrapperSpritesheetIdentifier& Identifier)
{
    const TSpritePointer pWrapped = resolve(Identifier.getWrapped());
    if (!pWrapped)
    {
        return nullptr;
    }
    QImage Image = pWrapped->getImage();
    const QColor& Color = Identifier.getColor();
    if (Identifier.getMode() == TEffectWrapperSpritesheetIdentifier::Tint)
    {
        Image = ::shared::convertImageOnThisThread(Image, QImage::Format_ARGB32_Premultiplied);
        for (int Y = 0; Y < Image.height(); ++Y)
        {
            auto* pLine = reinterpret_cast<QRgb*>(Image.scanLine(Y));
            for (int X = 0; X < Image.width(); ++X)
            {
                const QRgb Pixel = pLine[X];
                const double Alpha = Color.alphaF() * qAlpha(Pixel);
                if (Alpha <= 0)
                {
                    pLine[X] = 0;
                    continue;
                }
                pLine[X] = qRgba((Color.red() + qRed(Pixel)) * 127 / 255, (Color.green() + qGreen(Pixel)) * 127 / 255,
                                 (Color.blue() + qBlue(Pixel)) * 127 / 255, int(Alpha));
            }
        }
    }
    else if (Identifier.getMode() == TEffectWrapperSpritesheetIdentifier::Recolour)
    {
        Image = ::shared::convertImageOnThisThread(Image, QImage::Format_ARGB32);
        for (int Y = 0; Y < Image.height(); ++Y)
        {
            auto* pLine = reinterpret_cast<QRgb*>(Image.scanLine(Y));
            for (int X = 0; X < Image.width(); ++X)
            {
                const int Alpha = int(qAlpha(pLine[X]) / 255.0 * Color.alphaF() * 255.0);
                pLine[X] = qRgba(Color.red(), Color.green(), Color.blue(), Alpha);
            }
        }
        Image = ::shared::convertImageOnThisThread(Image, QImage::Format_ARGB32_Premultiplied);
    }
    auto pSprite = std::make_shared<TSingleSprite>(Image, pWrapped->getScale());
    pSprite->setCanUseAtlas(pWrapped->canUseAtlas());
    pSprite->setTrim(pWrapped->trim());
    pSprite->setDoNotCache(pWrapped->doNotCache());
    return pSprite;
}

void TSpriteResolver::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != input::GameActionType::ResolveSprite)
    {
        return;
    }
    const auto* pRequest = dynamic_cast<const input::TGameActionResolveSprite*>(pGameAction.get());
    if (pRequest == nullptr || pRequest->getSpriteIdentifier() == nullptr)
    {
        return;
    }
    m_PendingRequests.insert(pRequest->getSpriteIdentifier()->clone());
    processPendingRequests();
}

void TSpriteResolver::processPendingRequests()
{
    // Answered requests leave the set before their answers go out, so that a receiver that asks
    // again from inside publishGameAction cannot disturb this walk over the set.
    std::vector<std::pair<std::unique_ptr<ISpriteIdentifier>, TSpritePointer>> Answers;
    for (auto It = m_PendingRequests.begin(); It != m_PendingRequests.end();)
    {
        TSpritePointer pSprite;
        bool Failed = false;
        try
        {
            pSprite = resolve(**It);
        }
        catch (const std::exception& Error)
        {
            // A sheet that cannot be read will not become readable by asking again.
            qWarning() << "Dropping a sprite request that failed:" << Error.what();
            Failed = true;
        }
        if (pSprite || Failed)
        {
            auto Node = m_PendingRequests.extract(It++);
            if (pSprite)
            {
                Answers.emplace_back(std::move(Node.value()), std::move(pSprite));
            }
        }
        else
        {
            ++It;
        }
    }
    for (auto& [pIdentifier, pSprite] : Answers)
    {
        emit publishGameAction(
            std::make_shared<input::TGameActionSpriteResolved>(std::move(pIdentifier), std::move(pSprite)));
    }
    if (!m_PendingRequests.empty())
    {
        m_RetryTimer.start();
    }
}

} // namespace norva::sprites

#include "moc_spriteresolver.cpp"
