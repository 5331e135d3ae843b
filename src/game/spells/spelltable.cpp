#include "game/spells/spelltable.h"

#include <initializer_list>

namespace norva::game
{

namespace
{

const TVocationSet AllVocations{1, 2, 3, 4};
const TVocationSet NoVocations{};
const boost::optional<EDamageType> NoDamage{};

std::pair<ESpell, TSpellInfo> spell(int Spell, const char* NameId, const char* Formula, const QString& ParameterHints,
    ESpellGroup GroupPrimary, ESpellGroup GroupSecondary, int IconIndex, int32_t GoldPrice, ESpellType Type,
    int MinimumCasterLevel, bool PremiumOnly, const TVocationSet& AllowedVocations, int ManaCost, int SoulPointsCost,
    int64_t Cooldown, int64_t CooldownPrimaryGroup, int64_t CooldownSecondaryGroup,
    const boost::optional<EDamageType>& DamageType)
{
    TSpellInfo Info;
    Info.groupPrimary = GroupPrimary;
    Info.groupSecondary = GroupSecondary;
    Info.minimumCasterLevel = static_cast<uint16_t>(MinimumCasterLevel);
    Info.allowedVocations = AllowedVocations;
    Info.manaCost = static_cast<uint16_t>(ManaCost);
    Info.cooldown = Cooldown;
    Info.cooldownPrimaryGroup = CooldownPrimaryGroup;
    Info.cooldownSecondaryGroup = CooldownSecondaryGroup;
    Info.damageType = DamageType;
    Info.spell = static_cast<ESpell>(Spell);
    Info.name = qtTrId(NameId);
    Info.formula = QString::fromLatin1(Formula);
    Info.parameterHints = ParameterHints;
    Info.iconIndex = static_cast<uint8_t>(IconIndex);
    Info.goldPrice = GoldPrice;
    Info.type = Type;
    Info.premiumOnly = PremiumOnly;
    Info.soulPointsCost = static_cast<uint8_t>(SoulPointsCost);
    return {Info.spell, Info};
}

std::pair<uint16_t, TRuneInfo> rune(uint16_t ObjectTypeId, int Spell, ESpellGroup Group, int MinimumCasterLevel,
    int MinimumMagicLevel, const TVocationSet& AllowedVocations, int ManaCost, int64_t Cooldown,
    int64_t CooldownPrimaryGroup, const boost::optional<EDamageType>& DamageType)
{
    TRuneInfo Info;
    Info.groupPrimary = Group;
    Info.groupSecondary = SPELL_GROUP_NONE;
    Info.minimumCasterLevel = static_cast<uint16_t>(MinimumCasterLevel);
    Info.allowedVocations = AllowedVocations;
    Info.manaCost = static_cast<uint16_t>(ManaCost);
    Info.cooldown = Cooldown;
    Info.cooldownPrimaryGroup = CooldownPrimaryGroup;
    Info.cooldownSecondaryGroup = 0;
    Info.damageType = DamageType;
    Info.objectTypeId = ObjectTypeId;
    Info.spell = static_cast<ESpell>(Spell);
    Info.minimumMagicLevel = static_cast<uint16_t>(MinimumMagicLevel);
    return {ObjectTypeId, Info};
}

TSpellTable buildSpellTable()
{
    // Columns: spell, name id, formula, parameter hints, primary and secondary group, icon index, gold price,
    // type, minimum level, premium, vocations, mana, soul points, own, primary and secondary group cooldown
    // in milliseconds, damage type.
    const std::initializer_list<std::pair<ESpell, TSpellInfo>> Entries{
        spell(1, "spell_name_velu", "velu", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 5, 0, SPELL_TYPE_INSTANT, 8, false, {2, 3, 4}, 20, 0, 1000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(2, "spell_name_velu_dor", "velu dor", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 1, 56200, SPELL_TYPE_INSTANT, 75, true, {4}, 34, 0, 1000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(3, "spell_name_velu_vim", "velu vim", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 0, 1000, SPELL_TYPE_INSTANT, 30, false, {3, 4}, 160, 0, 1000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(4, "spell_name_oduri_dor", "oduri dor", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 73, 600, SPELL_TYPE_RUNE, 15, false, {4}, 120, 2, 2000, 2000, 0, DAMAGE_TYPE_HEALING),
        spell(5, "spell_name_oduri_vim", "oduri vim", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 2, 345900, SPELL_TYPE_RUNE, 186, true, {3}, 85, 1, 2000, 2000, 0, DAMAGE_TYPE_HEALING),
        spell(6, "spell_name_olfen_vent", "olfen vent", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 4, 497200, SPELL_TYPE_INSTANT, 223, false, {3, 4}, 318, 0, 2000, 2000, 0, NoDamage),
        spell(7, "spell_name_odrak_pic_zap", "odrak pic zap", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 6, 500000, SPELL_TYPE_RUNE, 260, true, {1}, 119, 3, 2000, 2000, 0, DAMAGE_TYPE_ENERGY),
        spell(8, "spell_name_odrak_zap", "odrak zap", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 7, 500000, SPELL_TYPE_RUNE, 297, true, {2}, 136, 4, 2000, 2000, 0, DAMAGE_TYPE_ENERGY),
        spell(9, "spell_name_olvan_kin", "olvan kin", QStringLiteral("\"Creature Name\""), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 117, 2000, SPELL_TYPE_INSTANT, 25, false, {3, 4}, 0, 0, 2000, 2000, 0, NoDamage),
        spell(10, "spell_name_olvan_lum", "olvan lum", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 8, 50400, SPELL_TYPE_INSTANT, 71, true, {2, 3, 4}, 530, 0, 4000, 2000, 0, NoDamage),
        spell(11, "spell_name_olvan_dor_lum", "olvan dor lum", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 10, 116600, SPELL_TYPE_INSTANT, 108, true, {1, 2}, 583, 0, 6000, 2000, 0, NoDamage),
        spell(12, "spell_name_odsen_ossa", "odsen ossa", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 11, 210200, SPELL_TYPE_RUNE, 145, false, {1, 4}, 204, 3, 2000, 2000, 0, NoDamage),
        spell(13, "spell_name_miran_zap_vent", "miran zap vent", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 12, 331200, SPELL_TYPE_INSTANT, 182, true, AllVocations, 689, 0, 8000, 2000, 0, DAMAGE_TYPE_ENERGY),
        spell(14, "spell_name_odrin_ivo", "odrin ivo", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 13, 479600, SPELL_TYPE_RUNE, 219, true, {4}, 238, 5, 2000, 2000, 0, NoDamage),
        spell(15, "spell_name_odrak_pyr", "odrak pyr", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 14, 500000, SPELL_TYPE_RUNE, 256, false, {3}, 255, 1, 2000, 2000, 0, DAMAGE_TYPE_FIRE),
        spell(16, "spell_name_odrak_vel_pyr", "odrak vel pyr", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 15, 500000, SPELL_TYPE_RUNE, 293, true, {3, 4}, 272, 2, 2000, 2000, 0, DAMAGE_TYPE_FIRE),
        spell(17, "spell_name_odrin_vel_pyr", "odrin vel pyr", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 16, 9000, SPELL_TYPE_RUNE, 30, true, {1}, 289, 3, 2000, 2000, 0, DAMAGE_TYPE_FIRE),
        spell(18, "spell_name_odrin_vel_vent", "odrin vel vent", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 17, 44800, SPELL_TYPE_RUNE, 67, false, {2}, 306, 4, 2000, 2000, 0, NoDamage),
        spell(19, "spell_name_miran_pyr_vent", "miran pyr vent", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 18, 108100, SPELL_TYPE_INSTANT, 104, true, {2, 3, 4}, 1007, 0, 10000, 2000, 0, DAMAGE_TYPE_FIRE),
        spell(20, "spell_name_tracer", "tracer", QStringLiteral("\"Player Name\""), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 113, 80, SPELL_TYPE_INSTANT, 8, false, AllVocations, 20, 0, 2000, 2000, 0, NoDamage),
        spell(21, "spell_name_odrak_dor_nek", "odrak dor nek", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 19, 316800, SPELL_TYPE_RUNE, 178, false, {1, 2}, 357, 2, 2000, 2000, 0, DAMAGE_TYPE_DEATH),
        spell(22, "spell_name_miran_zap_lum", "miran zap lum", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 20, 462200, SPELL_TYPE_INSTANT, 215, true, AllVocations, 1166, 0, 12000, 2000, 0, DAMAGE_TYPE_ENERGY),
        spell(23, "spell_name_miran_dor_zap_lum", "miran dor zap lum", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 21, 500000, SPELL_TYPE_INSTANT, 252, true, {4}, 1219, 0, 14000, 2000, 0, DAMAGE_TYPE_ENERGY),
        spell(24, "spell_name_miran_dor_vel_pyr", "miran dor vel pyr", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_FOCUS, 48, 8000, SPELL_TYPE_INSTANT, 60, true, {3}, 1100, 0, 40000, 4000, 40000, DAMAGE_TYPE_FIRE),
        spell(25, "spell_name_odrin_tum_pyr", "odrin tum pyr", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 22, 6700, SPELL_TYPE_RUNE, 26, true, {3}, 425, 1, 2000, 2000, 0, DAMAGE_TYPE_FIRE),
        spell(26, "spell_name_odrin_tum_tox", "odrin tum tox", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 23, 39600, SPELL_TYPE_RUNE, 63, true, {3, 4}, 442, 2, 2000, 2000, 0, DAMAGE_TYPE_EARTH),
        spell(27, "spell_name_odrin_tum_zap", "odrin tum zap", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 24, 100000, SPELL_TYPE_RUNE, 100, false, {1}, 459, 3, 2000, 2000, 0, DAMAGE_TYPE_ENERGY),
        spell(28, "spell_name_odrin_vel_tum_pyr", "odrin vel tum pyr", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 25, 187600, SPELL_TYPE_RUNE, 137, true, {2}, 476, 4, 2000, 2000, 0, DAMAGE_TYPE_FIRE),
        spell(29, "spell_name_velna_tox", "velna tox", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 9, 150, SPELL_TYPE_INSTANT, 10, false, AllVocations, 30, 0, 6000, 1000, 0, NoDamage),
        spell(30, "spell_name_odlim_tum", "odlim tum", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 26, 445200, SPELL_TYPE_RUNE, 211, false, {2, 3, 4}, 510, 1, 2000, 2000, 0, NoDamage),
        spell(31, "spell_name_odvel_tox", "odvel tox", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 28, 500000, SPELL_TYPE_RUNE, 248, true, AllVocations, 527, 2, 2000, 2000, 0, NoDamage),
        spell(32, "spell_name_odrin_vel_tum_tox", "odrin vel tum tox", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 29, 500000, SPELL_TYPE_RUNE, 285, true, {4}, 544, 3, 2000, 2000, 0, DAMAGE_TYPE_EARTH),
        spell(33, "spell_name_odrin_vel_tum_zap", "odrin vel tum zap", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 30, 4800, SPELL_TYPE_RUNE, 22, false, {3}, 561, 4, 2000, 2000, 0, DAMAGE_TYPE_ENERGY),
        spell(36, "spell_name_velu_dor_sol", "velu dor sol", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 31, 176800, SPELL_TYPE_INSTANT, 133, false, {3, 4}, 612, 0, 1000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(38, "spell_name_olvan_kin_ivo", "olvan kin ivo", QStringLiteral("\"Creature Name\""), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 32, 428400, SPELL_TYPE_INSTANT, 207, true, {1}, 2014, 0, 16000, 2000, 0, NoDamage),
        spell(39, "spell_name_olfen_dor_vent", "olfen dor vent", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 33, 500000, SPELL_TYPE_INSTANT, 244, false, {2}, 2067, 0, 30000, 2000, 0, NoDamage),
        spell(42, "spell_name_miran_gor", "miran gor", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 34, 30200, SPELL_TYPE_INSTANT, 55, false, {2, 3, 4}, 2226, 3, 40000, 2000, 0, NoDamage),
        spell(43, "spell_name_miran_dor_cryo_vent", "miran dor cryo vent", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 35, 84600, SPELL_TYPE_INSTANT, 92, true, AllVocations, 2279, 0, 2000, 2000, 0, DAMAGE_TYPE_ICE),
        spell(44, "spell_name_olmar_vim", "olmar vim", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 36, 166400, SPELL_TYPE_INSTANT, 129, true, {4}, 2332, 0, 4000, 2000, 0, NoDamage),
        spell(45, "spell_name_olsav_oku", "olsav oku", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 37, 275500, SPELL_TYPE_INSTANT, 166, false, {3}, 765, 0, 2000, 2000, 0, NoDamage),
        spell(49, "spell_name_miran_ast_pyr", "miran ast pyr", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 38, 1900, SPELL_TYPE_INSTANT, 14, true, {3, 4}, 2597, 5, 6000, 2000, 0, DAMAGE_TYPE_FIRE),
        spell(50, "spell_name_odrin_kin_pyr", "odrin kin pyr", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 39, 26000, SPELL_TYPE_RUNE, 51, true, {1}, 850, 1, 2000, 2000, 0, DAMAGE_TYPE_FIRE),
        spell(51, "spell_name_miran_ast", "miran ast", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 40, 77400, SPELL_TYPE_INSTANT, 88, false, {2}, 867, 2, 2000, 2000, 0, NoDamage),
        spell(54, "spell_name_odvel_pel", "odvel pel", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 41, 396000, SPELL_TYPE_RUNE, 199, false, {4}, 918, 5, 2000, 2000, 0, NoDamage),
        spell(55, "spell_name_odrin_vel_zap", "odrin vel zap", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 42, 500000, SPELL_TYPE_RUNE, 236, true, {3}, 935, 1, 2000, 2000, 0, DAMAGE_TYPE_ENERGY),
        spell(56, "spell_name_miran_dor_vel_geo", "miran dor vel geo", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_FOCUS, 43, 500000, SPELL_TYPE_INSTANT, 273, true, {3, 4}, 2968, 0, 40000, 4000, 40000, DAMAGE_TYPE_EARTH),
        spell(57, "spell_name_kastor_dor_ast", "kastor dor ast", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 44, 1000, SPELL_TYPE_INSTANT, 10, false, {1}, 969, 0, 2000, 2000, 0, NoDamage),
        spell(59, "spell_name_kastor_pic", "kastor pic", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 45, 70500, SPELL_TYPE_INSTANT, 84, true, {2}, 3, 0, 2000, 2000, 0, NoDamage),
        spell(61, "spell_name_kastor_sar", "kastor sar", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 46, 249600, SPELL_TYPE_INSTANT, 158, true, {4}, 37, 0, 2000, 2000, 0, NoDamage),
        spell(62, "spell_name_kastor_dor_sar", "kastor dor sar", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 47, 380200, SPELL_TYPE_INSTANT, 195, true, {3}, 285, 0, 8000, 4000, 0, NoDamage),
        spell(75, "spell_name_olvan_zap_lum", "olvan zap lum", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 49, 57700, SPELL_TYPE_INSTANT, 76, false, {3, 4}, 974, 0, 10000, 2000, 0, DAMAGE_TYPE_ENERGY),
        spell(76, "spell_name_kevan_geo", "kevan geo", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 51, 127600, SPELL_TYPE_INSTANT, 113, true, {1}, 1027, 0, 12000, 2000, 0, DAMAGE_TYPE_EARTH),
        spell(77, "spell_name_odrak_geo", "odrak geo", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 52, 225000, SPELL_TYPE_RUNE, 150, true, {2}, 309, 3, 2000, 2000, 0, DAMAGE_TYPE_EARTH),
        spell(78, "spell_name_odlim_geo", "odlim geo", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 53, 349600, SPELL_TYPE_RUNE, 187, false, {4}, 326, 4, 2000, 2000, 0, NoDamage),
        spell(80, "spell_name_kastor", "kastor", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 54, 500000, SPELL_TYPE_INSTANT, 261, true, {3}, 360, 0, 4000, 2000, 0, NoDamage),
        spell(81, "spell_name_kevan_vent", "kevan vent", QStringLiteral("up|down"), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 124, 500, SPELL_TYPE_INSTANT, 12, true, AllVocations, 50, 0, 2000, 2000, 0, NoDamage),
        spell(82, "spell_name_velu_dor_vel_kin", "velu dor vel kin", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 55, 12200, SPELL_TYPE_INSTANT, 35, true, {3, 4}, 394, 0, 1000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(83, "spell_name_odvel_nek", "odvel nek", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 56, 51800, SPELL_TYPE_RUNE, 72, true, {1}, 411, 4, 2000, 2000, 0, NoDamage),
        spell(84, "spell_name_velu_ossa", "velu ossa", QStringLiteral("\"Player Name\""), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 57, 118800, SPELL_TYPE_INSTANT, 109, false, {2}, 428, 0, 1000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(86, "spell_name_odrin_tum_geo", "odrin tum geo", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 58, 334800, SPELL_TYPE_RUNE, 183, true, {4}, 462, 2, 2000, 2000, 0, NoDamage),
        spell(87, "spell_name_kastor_nek", "kastor nek", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 59, 484000, SPELL_TYPE_INSTANT, 220, false, {3}, 1610, 0, 14000, 2000, 0, DAMAGE_TYPE_DEATH),
        spell(88, "spell_name_kastor_zap", "kastor zap", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 60, 500000, SPELL_TYPE_INSTANT, 257, true, {3, 4}, 1663, 0, 16000, 2000, 0, DAMAGE_TYPE_ENERGY),
        spell(89, "spell_name_kastor_pyr", "kastor pyr", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 61, 500000, SPELL_TYPE_INSTANT, 294, true, {1}, 1716, 0, 30000, 2000, 0, DAMAGE_TYPE_FIRE),
        spell(90, "spell_name_velna_ivo", "velna ivo", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 62, 9600, SPELL_TYPE_INSTANT, 31, false, {2}, 530, 0, 1000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(91, "spell_name_odrin_vel_tox", "odrin vel tox", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 63, 46200, SPELL_TYPE_RUNE, 68, true, {4}, 547, 2, 2000, 2000, 0, DAMAGE_TYPE_EARTH),
        spell(92, "spell_name_miran_dor_nek", "miran dor nek", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 141, 5000, SPELL_TYPE_INSTANT, 41, true, {3}, 250, 0, 1800000, 2000, 0, NoDamage),
        spell(93, "spell_name_kesta_kin", "kesta kin", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 64, 201600, SPELL_TYPE_INSTANT, 142, false, {3}, 581, 0, 2000, 2000, 0, NoDamage),
        spell(94, "spell_name_odrin_tum_vim", "odrin tum vim", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 65, 320400, SPELL_TYPE_RUNE, 179, true, {3, 4}, 598, 5, 2000, 2000, 0, NoDamage),
        spell(105, "spell_name_kastor_dor", "kastor dor", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 66, 500000, SPELL_TYPE_INSTANT, 286, true, {1}, 785, 0, 2000, 2000, 0, NoDamage),
        spell(106, "spell_name_kastor_vel", "kastor vel", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 67, 5200, SPELL_TYPE_INSTANT, 23, true, {2}, 802, 0, 4000, 2000, 0, NoDamage),
        spell(107, "spell_name_kastor_vent", "kastor vent", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 68, 36000, SPELL_TYPE_INSTANT, 60, true, {4}, 819, 0, 2000, 2000, 0, NoDamage),
        spell(110, "spell_name_kesta_ast", "kesta ast", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 69, 292400, SPELL_TYPE_INSTANT, 171, true, {3}, 870, 1, 4000, 2000, 0, NoDamage),
        spell(111, "spell_name_kastor_ast", "kastor ast", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 70, 432600, SPELL_TYPE_INSTANT, 208, true, {3, 4}, 887, 0, 2000, 2000, 0, NoDamage),
        spell(112, "spell_name_kastor_cryo", "kastor cryo", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 71, 500000, SPELL_TYPE_INSTANT, 245, true, {1}, 2935, 0, 40000, 2000, 0, DAMAGE_TYPE_ICE),
        spell(113, "spell_name_kastor_geo", "kastor geo", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 72, 500000, SPELL_TYPE_INSTANT, 282, true, {2}, 2988, 0, 2000, 2000, 0, DAMAGE_TYPE_EARTH),
        spell(114, "spell_name_odrak_cryo", "odrak cryo", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 74, 3600, SPELL_TYPE_RUNE, 19, true, {4}, 938, 5, 2000, 2000, 0, DAMAGE_TYPE_ICE),
        spell(115, "spell_name_odrak_vel_cryo", "odrak vel cryo", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 75, 31300, SPELL_TYPE_RUNE, 56, true, {3}, 955, 1, 2000, 2000, 0, DAMAGE_TYPE_ICE),
        spell(116, "spell_name_odrak_vel_geo", "odrak vel geo", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 76, 86400, SPELL_TYPE_RUNE, 93, true, {3, 4}, 972, 2, 2000, 2000, 0, DAMAGE_TYPE_EARTH),
        spell(117, "spell_name_odrak_vel_zap", "odrak vel zap", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 77, 169000, SPELL_TYPE_RUNE, 130, true, {1}, 989, 3, 2000, 2000, 0, DAMAGE_TYPE_ENERGY),
        spell(118, "spell_name_miran_dor_vel_cryo", "miran dor vel cryo", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_FOCUS, 78, 278800, SPELL_TYPE_INSTANT, 167, true, {2}, 252, 0, 40000, 4000, 40000, DAMAGE_TYPE_ICE),
        spell(119, "spell_name_miran_dor_vel_zap", "miran dor vel zap", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_FOCUS, 79, 416100, SPELL_TYPE_INSTANT, 204, true, {4}, 305, 0, 40000, 4000, 40000, DAMAGE_TYPE_ENERGY),
        spell(120, "spell_name_miran_geo_vent", "miran geo vent", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 80, 500000, SPELL_TYPE_INSTANT, 241, true, {3}, 358, 0, 4000, 2000, 0, DAMAGE_TYPE_EARTH),
        spell(121, "spell_name_miran_cryo_vent", "miran cryo vent", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 81, 500000, SPELL_TYPE_INSTANT, 278, true, {3, 4}, 411, 0, 6000, 2000, 0, DAMAGE_TYPE_ICE),
        spell(122, "spell_name_kastor_sol", "kastor sol", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 82, 2200, SPELL_TYPE_INSTANT, 15, true, {1}, 464, 0, 8000, 2000, 0, DAMAGE_TYPE_HOLY),
        spell(123, "spell_name_velu_sar", "velu sar", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 83, 27000, SPELL_TYPE_INSTANT, 52, true, {2}, 91, 0, 1000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(124, "spell_name_miran_vel_sol", "miran vel sol", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 84, 79200, SPELL_TYPE_INSTANT, 89, true, {4}, 570, 0, 10000, 2000, 0, DAMAGE_TYPE_HOLY),
        spell(125, "spell_name_velu_sol", "velu sol", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 85, 158700, SPELL_TYPE_INSTANT, 126, true, {3}, 125, 0, 1000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(126, "spell_name_olbir_vel_ossa", "olbir vel ossa", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 86, 265600, SPELL_TYPE_INSTANT, 163, true, {3, 4}, 142, 0, 4000, 2000, 0, NoDamage),
        spell(127, "spell_name_olmar_vel_ossa", "olmar vel ossa", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 87, 400000, SPELL_TYPE_INSTANT, 200, true, {1}, 159, 0, 2000, 2000, 0, NoDamage),
        spell(128, "spell_name_olzur_vel_ossa", "olzur vel ossa", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 88, 500000, SPELL_TYPE_INSTANT, 237, true, {2}, 176, 0, 4000, 2000, 0, NoDamage),
        spell(129, "spell_name_ostir_vel_ossa", "ostir vel ossa", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 89, 500000, SPELL_TYPE_INSTANT, 274, true, {4}, 193, 0, 2000, 2000, 0, NoDamage),
        spell(130, "spell_name_odrak_sol", "odrak sol", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 90, 1200, SPELL_TYPE_RUNE, 11, true, {3}, 210, 1, 2000, 2000, 0, DAMAGE_TYPE_HOLY),
        spell(131, "spell_name_olfen_cel_vent", "olfen cel vent", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 91, 23000, SPELL_TYPE_INSTANT, 48, true, {3, 4}, 227, 0, 2000, 2000, 0, NoDamage),
        spell(132, "spell_name_olmar_cel", "olmar cel", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_FOCUS, 121, 6000, SPELL_TYPE_INSTANT, 55, true, {1}, 200, 0, 2000, 2000, 2000, NoDamage),
        spell(133, "spell_name_olbir_cel", "olbir cel", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_FOCUS, 92, 148800, SPELL_TYPE_INSTANT, 122, true, {1}, 261, 0, 2000, 2000, 2000, NoDamage),
        spell(134, "spell_name_olmar_cel_sol", "olmar cel sol", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_FOCUS, 93, 252800, SPELL_TYPE_INSTANT, 159, true, {2}, 278, 0, 10000, 2000, 10000, NoDamage),
        spell(135, "spell_name_olbir_cel_sol", "olbir cel sol", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_FOCUS, 94, 384100, SPELL_TYPE_INSTANT, 196, true, {4}, 295, 0, 10000, 2000, 10000, NoDamage),
        spell(138, "spell_name_ostir_pyr", "ostir pyr", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 95, 0, SPELL_TYPE_INSTANT, 7, true, {3}, 1312, 0, 12000, 2000, 0, DAMAGE_TYPE_FIRE),
        spell(139, "spell_name_ostir_nek", "ostir nek", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 96, 19300, SPELL_TYPE_INSTANT, 44, true, {3, 4}, 1365, 0, 14000, 2000, 0, DAMAGE_TYPE_DEATH),
        spell(140, "spell_name_ostir_zap", "ostir zap", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 97, 65600, SPELL_TYPE_INSTANT, 81, true, {1}, 1418, 0, 16000, 2000, 0, DAMAGE_TYPE_ENERGY),
        spell(141, "spell_name_ostir_ber", "ostir ber", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 98, 139200, SPELL_TYPE_INSTANT, 118, true, {2}, 397, 0, 2000, 2000, 0, NoDamage),
        spell(142, "spell_name_ostir_tox", "ostir tox", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 99, 240200, SPELL_TYPE_INSTANT, 155, true, {4}, 1524, 0, 30000, 2000, 0, DAMAGE_TYPE_EARTH),
        spell(143, "spell_name_ostir_sol", "ostir sol", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 100, 368600, SPELL_TYPE_INSTANT, 192, true, {3}, 1577, 0, 40000, 2000, 0, DAMAGE_TYPE_HOLY),
        spell(144, "spell_name_velna_ber", "velna ber", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 101, 500000, SPELL_TYPE_INSTANT, 229, true, {3, 4}, 448, 0, 1000, 1000, 0, NoDamage),
        spell(145, "spell_name_velna_pyr", "velna pyr", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 102, 500000, SPELL_TYPE_INSTANT, 266, true, {1}, 465, 0, 1000, 1000, 0, NoDamage),
        spell(146, "spell_name_velna_zap", "velna zap", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 103, 0, SPELL_TYPE_INSTANT, 3, true, {2}, 482, 0, 1000, 1000, 0, NoDamage),
        spell(147, "spell_name_velna_nek", "velna nek", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 104, 16000, SPELL_TYPE_INSTANT, 40, true, {4}, 499, 0, 1000, 1000, 0, NoDamage),
        spell(148, "spell_name_kastor_nar_sar", "kastor nar sar", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_CRIPPLING, 105, 59200, SPELL_TYPE_INSTANT, 77, true, {3}, 516, 0, 12000, 2000, 12000, NoDamage),
        spell(149, "spell_name_kastor_mag_zap", "kastor mag zap", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_SPECIAL, 50, 5000, SPELL_TYPE_INSTANT, 55, true, {3}, 60, 0, 8000, 2000, 8000, DAMAGE_TYPE_ENERGY),
        spell(150, "spell_name_kastor_dor_pyr", "kastor dor pyr", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_SPECIAL, 106, 228000, SPELL_TYPE_INSTANT, 151, true, {3, 4}, 1948, 0, 8000, 2000, 8000, DAMAGE_TYPE_FIRE),
        spell(151, "spell_name_kastor_dor_zap", "kastor dor zap", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_SPECIAL, 107, 353400, SPELL_TYPE_INSTANT, 188, true, {2}, 2001, 0, 8000, 2000, 8000, DAMAGE_TYPE_ENERGY),
        spell(152, "spell_name_kastor_dor_cryo", "kastor dor cryo", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_SPECIAL, 108, 500000, SPELL_TYPE_INSTANT, 225, true, {4}, 2054, 0, 8000, 2000, 8000, DAMAGE_TYPE_ICE),
        spell(153, "spell_name_kastor_dor_geo", "kastor dor geo", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_SPECIAL, 110, 500000, SPELL_TYPE_INSTANT, 262, true, {3}, 2107, 0, 8000, 2000, 8000, DAMAGE_TYPE_EARTH),
        spell(154, "spell_name_kastor_ulm_pyr", "kastor ulm pyr", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_ULTIMATE_STRIKES, 27, 15000, SPELL_TYPE_INSTANT, 90, true, {3}, 100, 0, 30000, 4000, 30000, DAMAGE_TYPE_FIRE),
        spell(155, "spell_name_kastor_ulm_zap", "kastor ulm zap", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_ULTIMATE_STRIKES, 111, 12900, SPELL_TYPE_INSTANT, 36, true, {3, 4}, 2213, 0, 30000, 4000, 30000, DAMAGE_TYPE_ENERGY),
        spell(156, "spell_name_kastor_ulm_cryo", "kastor ulm cryo", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_ULTIMATE_STRIKES, 112, 53200, SPELL_TYPE_INSTANT, 73, true, {2}, 2266, 0, 30000, 4000, 30000, DAMAGE_TYPE_ICE),
        spell(157, "spell_name_kastor_ulm_geo", "kastor ulm geo", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_ULTIMATE_STRIKES, 114, 121000, SPELL_TYPE_INSTANT, 110, false, {4}, 2319, 0, 30000, 4000, 30000, DAMAGE_TYPE_EARTH),
        spell(158, "spell_name_velu_dor_sar", "velu dor sar", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 3, 6000, SPELL_TYPE_INSTANT, 80, true, {1}, 200, 0, 600000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(159, "spell_name_olzur", "olzur", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 115, 338500, SPELL_TYPE_INSTANT, 184, false, {3}, 703, 0, 60000, 1000, 0, NoDamage),
        spell(160, "spell_name_olzur_dor", "olzur dor", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 116, 488400, SPELL_TYPE_INSTANT, 221, false, {3, 4}, 720, 0, 60000, 1000, 0, NoDamage),
        spell(166, "spell_name_velu_far", "velu far", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 127, 0, SPELL_TYPE_INSTANT, 1, false, NoVocations, 5, 0, 1000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(167, "spell_name_miran_far_pyr_vent", "miran far pyr vent", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 118, 324000, SPELL_TYPE_INSTANT, 180, false, NoVocations, 2849, 0, 2000, 2000, 0, DAMAGE_TYPE_FIRE),
        spell(168, "spell_name_odrak_far_pic_zap", "odrak far pic zap", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 129, 0, SPELL_TYPE_RUNE, 1, false, NoVocations, 5, 0, 2000, 2000, 0, DAMAGE_TYPE_ENERGY),
        spell(169, "spell_name_kastor_pic_pyr", "kastor pic pyr", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 119, 500000, SPELL_TYPE_INSTANT, 254, false, {4}, 2955, 0, 4000, 2000, 0, DAMAGE_TYPE_FIRE),
        spell(172, "spell_name_kastor_lim_geo", "kastor lim geo", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 120, 42200, SPELL_TYPE_INSTANT, 65, false, {3}, 113, 0, 6000, 2000, 0, NoDamage),
        spell(173, "spell_name_miran_lim_cryo_vent", "miran lim cryo vent", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 122, 104000, SPELL_TYPE_INSTANT, 102, false, {3, 4}, 166, 0, 8000, 2000, 0, DAMAGE_TYPE_ICE),
        spell(174, "spell_name_velu_lim", "velu lim", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 123, 193200, SPELL_TYPE_INSTANT, 139, false, {4}, 958, 0, 1000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(175, "spell_name_velu_lim_sar", "velu lim sar", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 125, 309700, SPELL_TYPE_INSTANT, 176, false, {3}, 975, 0, 1000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(176, "spell_name_miran_lim_ast", "miran lim ast", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 126, 453600, SPELL_TYPE_INSTANT, 213, false, {3, 4}, 992, 2, 4000, 2000, 0, NoDamage),
        spell(177, "spell_name_kastor_lim_zap", "kastor lim zap", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 128, 500000, SPELL_TYPE_INSTANT, 250, false, {4}, 378, 0, 10000, 2000, 0, NoDamage),
        spell(178, "spell_name_miran_lim_pyr_vent", "miran lim pyr vent", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 130, 500000, SPELL_TYPE_INSTANT, 287, false, {3}, 431, 0, 12000, 2000, 0, DAMAGE_TYPE_FIRE),
        spell(194, "spell_name_olvan_dor_kin_ekv", "olvan dor kin ekv", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 131, 500000, SPELL_TYPE_INSTANT, 279, false, {3, 4}, 298, 0, 1800000, 2000, 0, NoDamage),
        spell(195, "spell_name_olvan_dor_kin_hal", "olvan dor kin hal", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 132, 2500, SPELL_TYPE_INSTANT, 16, false, {4}, 315, 0, 1800000, 2000, 0, NoDamage),
        spell(196, "spell_name_olvan_dor_kin_wol", "olvan dor kin wol", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 133, 28000, SPELL_TYPE_INSTANT, 53, false, {3}, 332, 0, 1800000, 2000, 0, NoDamage),
        spell(197, "spell_name_olvan_dor_kin_arb", "olvan dor kin arb", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 134, 81000, SPELL_TYPE_INSTANT, 90, false, {3, 4}, 349, 0, 1800000, 2000, 0, NoDamage),
        spell(237, "spell_name_kesta_mag_kin", "kesta mag kin", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 135, 49000, SPELL_TYPE_INSTANT, 70, false, {4}, 29, 0, 2000, 2000, 0, NoDamage),
        spell(238, "spell_name_velna_mag_kin", "velna mag kin", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 136, 114400, SPELL_TYPE_INSTANT, 107, false, {3, 4}, 46, 0, 4000, 2000, 0, NoDamage),
        spell(239, "spell_name_velu_mid_sar", "velu mid sar", QString(), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 137, 207300, SPELL_TYPE_INSTANT, 144, false, {4}, 63, 0, 1000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(240, "spell_name_miran_dor_pyr_vent", "miran dor pyr vent", QString(), SPELL_GROUP_ATTACK, SPELL_GROUP_NONE, 138, 327600, SPELL_TYPE_INSTANT, 181, false, {4}, 716, 0, 14000, 2000, 0, NoDamage),
        spell(241, "spell_name_velu_ulm_vim", "velu ulm vim", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 139, 475200, SPELL_TYPE_INSTANT, 218, false, {4}, 97, 0, 2000, 2000, 0, NoDamage),
        spell(242, "spell_name_velu_dor_ossa", "velu dor ossa", QStringLiteral("\"Player Name\""), SPELL_GROUP_HEALING, SPELL_GROUP_NONE, 140, 500000, SPELL_TYPE_INSTANT, 255, false, {4}, 114, 0, 60000, 1000, 0, DAMAGE_TYPE_HEALING),
        spell(243, "spell_name_kastor_nar", "kastor nar", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_CRIPPLING, 109, 400000, SPELL_TYPE_INSTANT, 275, true, {3}, 400, 0, 12000, 2000, 12000, NoDamage),
        spell(244, "spell_name_kastor_ber", "kastor ber", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 142, 8400, SPELL_TYPE_INSTANT, 29, false, {4}, 148, 0, 4000, 2000, 0, NoDamage),
        spell(245, "spell_name_velna_vim", "velna vim", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 143, 43500, SPELL_TYPE_INSTANT, 66, false, {4}, 165, 0, 2000, 2000, 0, NoDamage),
        spell(248, "spell_name_tracer_nar_kin", "tracer nar kin", QString(), SPELL_GROUP_SUPPORT, SPELL_GROUP_NONE, 147, 1000, SPELL_TYPE_INSTANT, 25, false, AllVocations, 20, 0, 2000, 2000, 0, NoDamage),
    };
    return TSpellTable(Entries.begin(), Entries.end());
}

TRuneSpellTable buildRuneSpellTable()
{
    // Columns: object type id, spell, group, minimum level, minimum magic level, vocations, mana, own and
    // group cooldown in milliseconds, damage type.
    const std::initializer_list<std::pair<uint16_t, TRuneInfo>> Entries{
        rune(3152, 4, SPELL_GROUP_HEALING, 15, 1, AllVocations, 0, 1000, 1000, DAMAGE_TYPE_HEALING),
        rune(3160, 5, SPELL_GROUP_HEALING, 24, 4, AllVocations, 0, 1000, 1000, DAMAGE_TYPE_HEALING),
        rune(3174, 7, SPELL_GROUP_ATTACK, 15, 0, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_ENERGY),
        rune(3198, 8, SPELL_GROUP_ATTACK, 25, 3, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_ENERGY),
        rune(3177, 12, SPELL_GROUP_SUPPORT, 16, 5, AllVocations, 0, 2000, 2000, NoDamage),
        rune(3178, 14, SPELL_GROUP_SUPPORT, 27, 4, AllVocations, 0, 2000, 2000, NoDamage),
        rune(3189, 15, SPELL_GROUP_ATTACK, 27, 4, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_FIRE),
        rune(3191, 16, SPELL_GROUP_ATTACK, 30, 4, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_FIRE),
        rune(3192, 17, SPELL_GROUP_ATTACK, 27, 5, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_FIRE),
        rune(3200, 18, SPELL_GROUP_ATTACK, 31, 6, AllVocations, 0, 2000, 2000, NoDamage),
        rune(3155, 21, SPELL_GROUP_ATTACK, 45, 15, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_DEATH),
        rune(3188, 25, SPELL_GROUP_ATTACK, 15, 1, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_FIRE),
        rune(3172, 26, SPELL_GROUP_ATTACK, 14, 0, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_EARTH),
        rune(3164, 27, SPELL_GROUP_ATTACK, 18, 3, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_ENERGY),
        rune(3190, 28, SPELL_GROUP_ATTACK, 33, 6, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_FIRE),
        rune(3148, 30, SPELL_GROUP_SUPPORT, 17, 3, AllVocations, 0, 2000, 2000, NoDamage),
        rune(3153, 31, SPELL_GROUP_HEALING, 15, 0, AllVocations, 0, 1000, 1000, NoDamage),
        rune(3176, 32, SPELL_GROUP_ATTACK, 29, 5, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_EARTH),
        rune(3166, 33, SPELL_GROUP_ATTACK, 41, 9, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_ENERGY),
        rune(3195, 50, SPELL_GROUP_ATTACK, 27, 7, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_FIRE),
        rune(3165, 54, SPELL_GROUP_ATTACK, 54, 18, {4}, 1400, 6000, 2000, NoDamage),
        rune(3149, 55, SPELL_GROUP_ATTACK, 37, 10, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_ENERGY),
        rune(3179, 77, SPELL_GROUP_ATTACK, 24, 3, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_EARTH),
        rune(3197, 78, SPELL_GROUP_SUPPORT, 21, 4, AllVocations, 0, 2000, 2000, NoDamage),
        rune(3203, 83, SPELL_GROUP_SUPPORT, 27, 4, AllVocations, 0, 2000, 2000, NoDamage),
        rune(3180, 86, SPELL_GROUP_ATTACK, 32, 9, AllVocations, 0, 2000, 2000, NoDamage),
        rune(3173, 91, SPELL_GROUP_ATTACK, 25, 4, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_EARTH),
        rune(3156, 94, SPELL_GROUP_ATTACK, 27, 8, {4}, 0, 2000, 2000, NoDamage),
        rune(3158, 114, SPELL_GROUP_ATTACK, 28, 4, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_ICE),
        rune(3161, 115, SPELL_GROUP_ATTACK, 30, 4, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_ICE),
        rune(3175, 116, SPELL_GROUP_ATTACK, 28, 4, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_EARTH),
        rune(3202, 117, SPELL_GROUP_ATTACK, 28, 4, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_ENERGY),
        rune(3182, 130, SPELL_GROUP_ATTACK, 27, 4, {2}, 0, 2000, 2000, DAMAGE_TYPE_HOLY),
        rune(17512, 168, SPELL_GROUP_ATTACK, 1, 0, AllVocations, 0, 2000, 2000, DAMAGE_TYPE_ENERGY),
        rune(21352, 179, SPELL_GROUP_ATTACK, 1, 0, {2, 3, 4}, 0, 2000, 2000, DAMAGE_TYPE_ENERGY),
        rune(21351, 180, SPELL_GROUP_ATTACK, 1, 0, {2, 3, 4}, 0, 2000, 2000, DAMAGE_TYPE_EARTH),
    };
    return TRuneSpellTable(Entries.begin(), Entries.end());
}

} // namespace

const TSpellTable& getSpellTable()
{
    static const TSpellTable Table = buildSpellTable();
    return Table;
}

const TRuneSpellTable& getRuneSpellTable()
{
    static const TRuneSpellTable Table = buildRuneSpellTable();
    return Table;
}

bool isRuneObjectType(uint16_t ObjectTypeId)
{
    return getRuneSpellTable().count(ObjectTypeId) != 0;
}

QString getSpellIncantation(ESpell Spell, const QString& Parameter)
{
    const TSpellTable& Table = getSpellTable();
    const auto Found = Table.find(Spell);
    if (Found == Table.end())
    {
        return QString();
    }
    if (Found->second.parameterHints.isEmpty())
    {
        return Found->second.formula;
    }
    return Found->second.formula + QLatin1Char(' ') + Parameter.trimmed();
}

std::pair<QString, ESpell> parseSpellIncantation(const QString& Text)
{
    const QString Trimmed = Text.trimmed();
    std::pair<QString, ESpell> Result{Trimmed, SPELL_NONE};
    int MatchedLength = 0;
    for (const auto& [Spell, Info] : getSpellTable())
    {
        if (Info.formula.size() <= MatchedLength || !Trimmed.startsWith(Info.formula, Qt::CaseInsensitive))
        {
            continue;
        }
        const QString Rest = Trimmed.mid(Info.formula.size()).trimmed();
        if (!Info.parameterHints.isEmpty() || Rest.isEmpty())
        {
            Result = {Rest, Spell};
            MatchedLength = Info.formula.size();
        }
    }
    return Result;
}

bool findRuneObjectTypeForSpell(ESpell Spell, uint16_t& ObjectTypeId)
{
    for (const auto& [TypeId, Info] : getRuneSpellTable())
    {
        if (Info.spell == Spell)
        {
            ObjectTypeId = TypeId;
            return true;
        }
    }
    return false;
}

} // namespace norva::game
