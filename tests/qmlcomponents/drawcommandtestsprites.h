#pragma once

#include "renderer/commands/spritescenegraphdrawcommand.h"
#include "sprites/effectwrapperspritesheetidentifier.h"
#include "sprites/imageresourcespriteidentifier.h"
#include "sprites/qttextureatlastexturecreator.h"
#include "sprites/singlesprite.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"

#include <QColor>
#include <QImage>
#include <QSGTexture>

#include <memory>
#include <vector>

namespace norva::test
{

// Sprites made from their names: "<colour> <width>x<height>[ missing][ temporary][ own]", for
// example "#808080 32x32": a solid square of that colour. "missing" resolves to nothing, as a sprite
// whose sheet is not loaded does; "temporary" to a texture that stands in for a final one; "own" to
// a sprite that gets a texture of its own instead of a place in the atlas. Remembers the kind and
// colour of every identifier it was asked for.
class TGeneratedSpriteResolver : public sprites::TSpriteResolver
{
public:
    TGeneratedSpriteResolver()
        : sprites::TSpriteResolver(std::make_shared<sprites::TSpritesheetManager>(
              std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(),
              std::make_shared<sprites::TSpritesheetCache>(2)))
    {
    }

    sprites::TSpritePointer resolve(const sprites::ISpriteIdentifier& Identifier) override
    {
        RequestedKinds.push_back(Identifier.getIdentifierKind());
        if (Identifier.getIdentifierKind() == sprites::ISpriteIdentifier::EffectWrapper)
        {
            const auto& Wrapper = static_cast<const sprites::TEffectWrapperSpritesheetIdentifier&>(Identifier);
            RequestedWrapperColours.push_back(Wrapper.getColor());
            return resolveEffectWrapper(Wrapper);
        }
        const auto& Resource = dynamic_cast<const sprites::TImageResourceSpriteIdentifier&>(Identifier);
        const QString Name = Resource.getResourceName();
        if (Name.contains(QLatin1String("missing")))
        {
            return nullptr;
        }
        const QStringList Parts = Name.split(QLatin1Char(' '));
        const QStringList Size = Parts.value(1).split(QLatin1Char('x'));
        QImage Image(Size.value(0).toInt(), Size.value(1).toInt(), QImage::Format_ARGB32_Premultiplied);
        Image.fill(QColor(Parts.value(0)));
        auto pSprite = std::make_shared<sprites::TSingleSprite>(Image);
        pSprite->setDoNotCache(Name.contains(QLatin1String("temporary")));
        pSprite->setCanUseAtlas(!Name.contains(QLatin1String("own")));
        return pSprite;
    }

    std::vector<int> RequestedKinds;
    std::vector<QColor> RequestedWrapperColours;
};

inline sprites::TImageResourceSpriteIdentifier generatedSprite(const QString& Name)
{
    return sprites::TImageResourceSpriteIdentifier(Name, QRect(0, 0, 1, 1));
}

inline std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> spriteCommand(const QString& Name, int X, int Y,
                                                                             int HighlightKind = 0)
{
    auto pCommand = std::make_unique<renderer::TSpriteScenegraphDrawCommand>(generatedSprite(Name), QRect(X, Y, 1, 1));
    pCommand->setHighlightKind(HighlightKind);
    return pCommand;
}

} // namespace norva::test
