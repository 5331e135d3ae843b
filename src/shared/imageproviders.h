#pragma once

#include <QString>

#include <cstdint>
#include <map>

class QQmlEngine;

namespace shared
{

// "image://<provider name>/<index>".
extern const QString IMAGE_PROVIDER_URL_FORMAT;
// Cells of the "spell-icons-20x20" strip; the cooldown bar builds URLs only for ids below it.
extern int spellIcons20x20Count;
// Inventory slot number to the name in its image file.
extern const std::map<int, QString> INVENTORY_SLOT_NAMES;

// Loads every picture strip from the graphics resource and adds one provider per strip, and the
// one-pixel-border provider, to the engine (which owns them from then on).
void registerImageProviders(QQmlEngine* pEngine);

// Provider URLs; a null QString where there is no picture (QML shows none). Flag, group and frame
// numbers of the game data start at 1, with 0 meaning none.
QString flagImageSource(uint8_t Flag, const QString& ProviderName);
QString creatureStateFlagSummonImageSource(uint8_t Flag);
QString creatureStateFlagPartyImageSource(uint8_t Flag);
QString creatureStateFlagGuildImageSource(uint8_t Flag);
QString playerStateFlagsImageSource(int State);
QString spellIconImageSource(uint32_t SpellId);
QString spellGroupIconImageSource(uint8_t GroupId);
QString imbuementIconImageSource(int IconId);
QString friendBadgeIconImageSource(int BadgeId);
QString monsterBonusEffectIconImageSource(uint32_t EffectId);
QString monsterClassificationImageSource(const QString& ClassName);
QString skillIconImageSource(int SkillId);
QString containerSlotGlowingBordersImageSource(int FrameNumber);
QString containerSlotColorEdgesImageSource(int FrameNumber);
QString characterTradeCategoryImageSource(int Category);

// The cell of a monster classification in the "monster-classifications" strip; 0 for any other
// name (matched exactly).
int monsterClassificationIndex(const QString& ClassName);

// Resource paths of single pictures.
QString inventorySlotImagePath(int Slot);
QString monsterResistIconPath(unsigned DamageType);

} // namespace shared
