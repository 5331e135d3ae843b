#include "shared/imageproviders.h"

#include "shared/imagestripimageprovider.h"
#include "shared/optimized1pixelborderimageprovider.h"
#include "shared/textformatting.h"

#include <QImage>
#include <QQmlEngine>

namespace shared
{

const QString IMAGE_PROVIDER_URL_FORMAT = QStringLiteral("image://%1/%2");
int spellIcons20x20Count = 0;
const std::map<int, QString> INVENTORY_SLOT_NAMES = {
    {1, QStringLiteral("head")},  {2, QStringLiteral("neck")},         {3, QStringLiteral("back")},
    {4, QStringLiteral("torso")}, {5, QStringLiteral("right-hand")},   {6, QStringLiteral("left-hand")},
    {7, QStringLiteral("legs")},  {8, QStringLiteral("feet")},         {9, QStringLiteral("finger")},
    {10, QStringLiteral("hip")},  {11, QStringLiteral("store-inbox")},
};

namespace
{

struct TStripRegistration
{
    const char* ProviderName;
    const char* StripPath;
    int CellWidth; // 0: square cells as high as the strip
};

// In the order of registration; some paths lack the slash after the colon, which Qt's resource
// system reads alike.
const TStripRegistration Strips[] = {
    {"creaturestateflags-speech", ":/images/creatures/hud/flags/speech.png", 0},
    {"creaturestateflags-summon", ":/images/creatures/hud/flags/summon.png", 0},
    {"creaturestateflags-playerkiller", ":/images/creatures/hud/flags/playerkiller.png", 0},
    {"creaturestateflags-party", ":/images/creatures/hud/flags/party.png", 0},
    {"creaturestateflags-guild", ":/images/creatures/hud/flags/guild.png", 0},
    {"creaturestateflags-otherplayericons", ":/images/creatures/hud/flags/quests.png", 0},
    {"creaturestateflags-othercreatureicons", ":/images/creatures/hud/flags/modifications.png", 0},
    {"playerstate-flags", ":/images/creatures/player-state-flags.png", 0},
    {"playerstate-playerkiller-flags", ":/images/creatures/player-state-playerkiller-flags.png", 0},
    {"playerstate-guildwar-flag", ":/images/creatures/player-state-guildwar-flag.png", 0},
    {"minimap-markers", ":/images/minimap/markers.png", 0},
    {"vip-icons", ":/images/creatures/vip-icons.png", 0},
    {"spellgroup-icons-20x20", ":/images/spells/spellgroup-icons-20x20.png", 0},
    {"premium-icons-20x20", ":/images/premium/premium-icons-20x20.png", 0},
    {"premium-icons-32x32", ":/images/premium/premium-icons-32x32.png", 0},
    {"imbuement-icons", ":/images/imbuing/imbuement-icons.png", 0},
    {"tutorial-mouse-hint-icons", ":/images/tutorialhints/tutorial-mouse-hint-icons.png", 0},
    {"blessings-icons", ":/images/blessings/blessings-icons.png", 0},
    {"friendbadge-icons", ":images/social/friend-badge-icons.png", 0},
    {"spell-icons-20x20", ":/images/spells/spell-icons-20x20.png", 0},
    {"spell-icons-32x32", ":/images/spells/spell-icons-32x32.png", 0},
    {"action-bar-cooldown", ":/images/spells/action-bar-cooldown.png", 0},
    {"store-button-animation", ":/animations/button-store-animation.png", 106},
    {"purchasecomplete-idle-animation", ":/animations/animation-purchasecomplete-idle.png", 108},
    {"purchasecomplete-pressed-animation", ":/animations/animation-purchasecomplete-pressed.png", 108},
    {"dragonheader-animation", ":/animations/animation-dragonheader.png", 192},
    {"resting-area-bonuses-levels", ":images/dailyreward/icon-restingareabonuseslevels.png", 0},
    {"monster-bonus-effects", ":images/monster-bonus-effects.png", 0},
    {"monster-classifications", ":images/monster-classifications.png", 0},
    {"store-description-icons", ":images/store-icons-inline.png", 0},
    {"map-layers", ":images/automap-indicator-maplayers.png", 14},
    {"skills-icons", ":images/icons-skills.png", 0},
    {"containerslot-glowingborders", ":images/containerslot-glowingborders.png", 0},
    {"containerslot-coloredges", ":images/containerslot-coloredges.png", 0},
    {"charactertrade-categories", ":images/icons-charactertrade-highlights.png", 0},
    {"upgrade-tiers", ":/images/tiers-strip.png", 9},
    {"upgrade-tiers-big", ":/images/tiers-strip-big.png", 18},
};

const char OnePixelBorderProviderName[] = "optimized1pixelborderimage";

QString providerUrl(const QString& ProviderName, qint64 Index)
{
    return IMAGE_PROVIDER_URL_FORMAT.arg(ProviderName).arg(Index);
}

QString providerUrl(const char* ProviderName, qint64 Index)
{
    return providerUrl(QString::fromLatin1(ProviderName), Index);
}

} // namespace

void registerImageProviders(QQmlEngine* pEngine)
{
    for (const TStripRegistration& Strip : Strips)
    {
        const QImage Picture(QString::fromLatin1(Strip.StripPath));
        auto* pProvider = Strip.CellWidth == 0 ? new norva::shared::TImagestripImageProvider(Picture)
                                               : new norva::shared::TImagestripImageProvider(Picture, Strip.CellWidth);
        pEngine->addImageProvider(QString::fromLatin1(Strip.ProviderName), pProvider);
        if (qstrcmp(Strip.ProviderName, "spell-icons-20x20") == 0)
        {
            spellIcons20x20Count = pProvider->getCellWidth() == 0 ? 0 : Picture.width() / pProvider->getCellWidth();
        }
    }
    pEngine->addImageProvider(QString::fromLatin1(OnePixelBorderProviderName),
                              new norva::shared::TOptimized1PixelBorderImageProvider());
}

QString flagImageSource(uint8_t Flag, const QString& ProviderName)
{
    return Flag == 0 ? QString() : providerUrl(ProviderName, Flag - 1);
}

QString creatureStateFlagSummonImageSource(uint8_t Flag)
{
    return flagImageSource(Flag, QStringLiteral("creaturestateflags-summon"));
}

QString creatureStateFlagPartyImageSource(uint8_t Flag)
{
    return flagImageSource(Flag, QStringLiteral("creaturestateflags-party"));
}

QString creatureStateFlagGuildImageSource(uint8_t Flag)
{
    return flagImageSource(Flag, QStringLiteral("creaturestateflags-guild"));
}

QString playerStateFlagsImageSource(int State)
{
    return providerUrl("playerstate-flags", State);
}

QString spellIconImageSource(uint32_t SpellId)
{
    return providerUrl("spell-icons-32x32", SpellId & 0xFFu);
}

QString spellGroupIconImageSource(uint8_t GroupId)
{
    return GroupId == 0 ? QString() : providerUrl("spellgroup-icons-20x20", GroupId - 1);
}

QString imbuementIconImageSource(int IconId)
{
    return providerUrl("imbuement-icons", IconId);
}

QString friendBadgeIconImageSource(int BadgeId)
{
    return providerUrl("friendbadge-icons", qint64(BadgeId) - 1);
}

QString monsterBonusEffectIconImageSource(uint32_t EffectId)
{
    return providerUrl("monster-bonus-effects", EffectId & 0xFFu);
}

int monsterClassificationIndex(const QString& ClassName)
{
    static const QStringList Classifications = {
        QStringLiteral("Amphibic"),    QStringLiteral("Aquatic"),  QStringLiteral("Bird"),
        QStringLiteral("Construct"),   QStringLiteral("Demon"),    QStringLiteral("Dragon"),
        QStringLiteral("Elemental"),   QStringLiteral("Fey"),      QStringLiteral("Giant"),
        QStringLiteral("Human"),       QStringLiteral("Humanoid"), QStringLiteral("Insect"),
        QStringLiteral("Lycanthrope"), QStringLiteral("Magical"),  QStringLiteral("Mammal"),
        QStringLiteral("Plant"),       QStringLiteral("Reptile"),  QStringLiteral("Slime"),
        QStringLiteral("Undead"),      QStringLiteral("Vermin"),   QStringLiteral("Extra Dimensional"),
    };
    return Classifications.indexOf(ClassName) + 1;
}

QString monsterClassificationImageSource(const QString& ClassName)
{
    return providerUrl("monster-classifications", monsterClassificationIndex(ClassName));
}

QString skillIconImageSource(int SkillId)
{
    return providerUrl("skills-icons", SkillId);
}

QString containerSlotGlowingBordersImageSource(int FrameNumber)
{
    return providerUrl("containerslot-glowingborders", qint64(FrameNumber) - 1);
}

QString containerSlotColorEdgesImageSource(int FrameNumber)
{
    return providerUrl("containerslot-coloredges", qint64(FrameNumber) - 1);
}

QString characterTradeCategoryImageSource(int Category)
{
    return providerUrl("charactertrade-categories", Category);
}

QString inventorySlotImagePath(int Slot)
{
    const auto Found = INVENTORY_SLOT_NAMES.find(Slot);
    if (Found == INVENTORY_SLOT_NAMES.end())
    {
        return QString();
    }
    return QStringLiteral("/images/inventory-%1.png").arg(Found->second);
}

QString monsterResistIconPath(unsigned DamageType)
{
    return QStringLiteral("/images/monster-icon-%1-resist.png")
        .arg(damageTypeText(DamageType).toLower().remove(QLatin1Char(' ')));
}

} // namespace shared
