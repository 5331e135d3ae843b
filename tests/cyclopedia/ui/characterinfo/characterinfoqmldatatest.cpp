#include "cyclopedia/accountinfosstorage.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/storepurchasesstorage.h"
#include "cyclopedia/ui/characterinfo/accountinfoqmldata.h"
#include "cyclopedia/ui/characterinfo/characterbaseqmlinfo.h"
#include "cyclopedia/ui/characterinfo/combatstatsqmldata.h"
#include "cyclopedia/ui/characterinfo/damagereductionqmldata.h"
#include "cyclopedia/ui/characterinfo/damagetypedisplay.h"
#include "cyclopedia/ui/characterinfo/deathqmldata.h"
#include "cyclopedia/ui/characterinfo/houseitemmodel.h"
#include "cyclopedia/ui/characterinfo/killqmldata.h"
#include "cyclopedia/ui/characterinfo/simplenameandcountmodel.h"
#include "cyclopedia/ui/characterinfo/storepurchasesqmldata.h"
#include "protobuf/protocol/characterinforecords.pb.h"
#include "shared/colorpalette.h"
#include "support/englishtexts.h"

#include <QAbstractItemModel>
#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace norva::test
{
namespace
{

namespace pbci = norva::protobuf::protocol;
using namespace norva::gamewindow;
using namespace norva::cyclopedia;

std::shared_ptr<const norva::cyclopedia::TCombatPlayerStatisticsProvider>
combatProvider(const pbci::CharacterInfoCombatStatistics& Message)
{
    return std::make_shared<const norva::cyclopedia::TCombatPlayerStatisticsProvider>(Message);
}

TEST(CharacterInfoQmlData, DamageReductionsReadWithTheirSign)
{
    TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    const struct
    {
        int percent;
        const char* text;
    } Cases[] = {{0, "0%"}, {1, "+1%"}, {12, "+12%"}, {-5, "-5%"}};
    for (const auto& Case : Cases)
    {
        const TDamageReductionQmlData Reduction(1u, Case.percent);
        EXPECT_EQ(Reduction.getReductionPercentString(), Case.text) << Case.percent;
        EXPECT_EQ(Reduction.property("reductionPercent").toInt(), Case.percent);
    }
    const TDamageReductionQmlData Fire(1u, 3);
    EXPECT_EQ(Fire.getDamageTypeName(), "Fire");
    EXPECT_EQ(Fire.getIconSource(), QUrl("/images/monster-icon-fire-resist.png"));
}

TEST(CharacterInfoQmlData, UnknownDamageTypesReadUnknownInsteadOfFailing)
{
    TEnglishTexts Texts;
    EXPECT_THROW(damageTypeFromProtocol(11), std::runtime_error);
    EXPECT_THROW(damageTypeFromProtocol(-1), std::runtime_error);
    EXPECT_EQ(damageTypeFromProtocol(10), 10u);
    EXPECT_FALSE(knownDamageTypeFromProtocol(11).has_value());

    pbci::CharacterInfoCombatStatistics Message;
    Message.set_attack_damage_type(static_cast<pbci::DAMAGE_TYPE>(42));
    Message.set_conversion_damage_type(pbci::TYPE_ICE);
    auto* pUnknown = Message.add_damage_reductions();
    pUnknown->set_damage_type(static_cast<pbci::DAMAGE_TYPE>(11));
    pUnknown->set_reduction_percent(7);
    auto* pEarth = Message.add_damage_reductions();
    pEarth->set_damage_type(pbci::TYPE_EARTH);
    pEarth->set_reduction_percent(-3);

    const TCombatStatsQmlData Stats(combatProvider(Message));
    EXPECT_EQ(Stats.getAttackTypeName(), qtTrId("dummy_unknown"));
    EXPECT_NE(Stats.getAttackTypeName(), "dummy_unknown") << "the id has an English text";
    EXPECT_TRUE(Stats.getAttackTypeImageSource().isEmpty());
    EXPECT_EQ(Stats.getSpecialAttackTypeName(), "Ice");
    const auto Reductions = Stats.getDamageReductions();
    ASSERT_EQ(Reductions.size(), 2);
    EXPECT_EQ(Reductions[0]->property("damageTypeName").toString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(Reductions[0]->property("reductionPercentString").toString(), "+7%");
    EXPECT_EQ(Reductions[1]->property("damageTypeName").toString(), "Earth");
    EXPECT_EQ(Reductions[1]->property("reductionPercentString").toString(), "-3%");
    EXPECT_EQ(Reductions[1]->parent(), &Stats);
}

TEST(CharacterInfoQmlData, CombatValuesUseEnglishGroupingAndBlessingColours)
{
    const QLocale Saved;
    QLocale::setDefault(QLocale(QLocale::German));
    pbci::CharacterInfoCombatStatistics Message;
    Message.set_attack_value(1234567);
    Message.set_defense_value(1000);
    Message.set_armor_value(999);
    Message.set_conversion_percent(0);
    const TCombatStatsQmlData Stats(combatProvider(Message));
    QLocale::setDefault(Saved);
    EXPECT_EQ(Stats.getAttackValueString(), "1,234,567");
    EXPECT_EQ(Stats.getDefenseValueString(), "1,000");
    EXPECT_EQ(Stats.getArmorValueString(), "999");
    EXPECT_FALSE(Stats.hasSpecialAttackConversion());

    const struct
    {
        unsigned current;
        unsigned max;
        const char* colour;
    } Cases[] = {{0, 0, "green"}, {0, 5, "grey"}, {3, 5, "gold"}, {5, 5, "green"}};
    for (const auto& Case : Cases)
    {
        pbci::CharacterInfoCombatStatistics Blessings;
        Blessings.set_blessings(Case.current);
        Blessings.set_max_blessings(Case.max);
        Blessings.set_conversion_percent(25);
        const TCombatStatsQmlData BlessingStats(combatProvider(Blessings));
        EXPECT_EQ(BlessingStats.getBlessingButtonColor(), Case.colour) << Case.current << " of " << Case.max;
        EXPECT_TRUE(BlessingStats.hasSpecialAttackConversion());
        EXPECT_EQ(BlessingStats.getSpecialAttackConversionString(), "25%");
    }
}

TEST(CharacterInfoQmlData, KillKindsAndTimestamps)
{
    TEnglishTexts Texts;
    const struct
    {
        int kind;
        const char* id;
    } Cases[] = {{0, "charinfo_kill_justified"}, {1, "charinfo_kill_unjustified"}, {2, "charinfo_kill_guildwar"},
                 {3, "charinfo_kill_assisted"},  {4, "charinfo_kill_arena"},       {5, "dummy_unknown"},
                 {-1, "dummy_unknown"}};
    for (const auto& Case : Cases)
    {
        const TKillQmlData Kill(0, "Killed Someone.", Case.kind);
        EXPECT_EQ(Kill.getUnjustified(), qtTrId(Case.id)) << Case.kind;
        EXPECT_NE(Kill.getUnjustified(), Case.id) << "English text for " << Case.id;
        EXPECT_EQ(Kill.getUnjustifiedCode(), Case.kind);
    }

    const uint32_t Time = 1614873909;
    const QDateTime Local = QDateTime::fromSecsSinceEpoch(Time);
    const TDeathQmlData Death(Time, "Died at level 8.");
    EXPECT_EQ(Death.getTimestamp(), Local.toString("yyyy-MM-dd, HH:mm:ss"));
    EXPECT_TRUE(QRegExp("\\d{4}-\\d\\d-\\d\\d, \\d\\d:\\d\\d:\\d\\d").exactMatch(Death.getTimestamp()));
    EXPECT_EQ(Death.property("description").toString(), "Died at level 8.");
}

TEST(CharacterInfoQmlData, StorePurchasesFormatBoostsAndFillTheirModels)
{
    auto pPurchases = std::make_shared<norva::cyclopedia::TStorePurchasesStorage>();
    pPurchases->storeXpBoostTime = 3599;
    pPurchases->dailyRewardXpBoostTime = 90000;
    pPurchases->preySlots = 2;
    pPurchases->hirelings = 255;
    pPurchases->hasCharmExpansion = true;
    pPurchases->hirelingJobs = {"Cook", "Banker"};
    pPurchases->storeBlessings = {{"Spark", 2}, {"Fire", 1}};
    pPurchases->houseItems = {{3050, "Chair", 4}};
    const TStorePurchasesQmlData Data(pPurchases);
    EXPECT_EQ(Data.getRemainingStoreXpBoost(), "00:59");
    EXPECT_EQ(Data.getRemainingDailyRewardXpBoost(), "25:00");
    EXPECT_EQ(Data.getPreySlots(), 2);
    EXPECT_EQ(Data.getHirelings(), 255);
    EXPECT_TRUE(Data.hasCharmExpansion());
    EXPECT_EQ(Data.getHirelingJobs(), QStringList({"Cook", "Banker"}));

    auto* pBlessings = qobject_cast<QAbstractItemModel*>(Data.getStoreBlessings());
    ASSERT_NE(pBlessings, nullptr);
    ASSERT_EQ(pBlessings->rowCount(), 2);
    EXPECT_EQ(pBlessings->roleNames().value(257), "name");
    EXPECT_EQ(pBlessings->roleNames().value(258), "count");
    EXPECT_EQ(pBlessings->data(pBlessings->index(1, 0), 257).toString(), "Fire");
    EXPECT_EQ(pBlessings->data(pBlessings->index(0, 0), 258).toInt(), 2);
    EXPECT_FALSE(pBlessings->data(pBlessings->index(0, 0), 259).isValid());
    EXPECT_FALSE(pBlessings->data(pBlessings->index(2, 0), 257).isValid());
    EXPECT_EQ(qobject_cast<QAbstractItemModel*>(Data.getHirelingOutfits())->rowCount(), 0);

    auto* pHouse = qobject_cast<QAbstractItemModel*>(Data.getHouseItems());
    ASSERT_NE(pHouse, nullptr);
    const auto Roles = pHouse->roleNames();
    EXPECT_EQ(Roles.value(257), "appearanceTypeID");
    EXPECT_EQ(Roles.value(258), "name");
    EXPECT_EQ(Roles.value(259), "count");
    EXPECT_EQ(pHouse->data(pHouse->index(0, 0), 257).toInt(), 3050);
    EXPECT_EQ(pHouse->data(pHouse->index(0, 0), 259).toInt(), 4);

    const TStorePurchasesQmlData Empty(nullptr);
    EXPECT_EQ(Empty.getRemainingStoreXpBoost(), "00:00");
    EXPECT_EQ(qobject_cast<QAbstractItemModel*>(Empty.getHouseItems())->rowCount(), 0);
}

TEST(CharacterInfoQmlData, BaseAndAccountInformation)
{
    norva::cyclopedia::TCharacterBaseInformation Base;
    Base.name = "Local Knight";
    Base.level = 65535;
    Base.outfitId = 128;
    Base.torsoColor = 12;
    Base.secondAddon = true;
    Base.isTournamentCharacter = true;
    const TCharacterBaseQmlInfo Info(Base);
    EXPECT_EQ(Info.property("name").toString(), "Local Knight");
    EXPECT_EQ(Info.property("level").toInt(), 65535);
    EXPECT_EQ(Info.property("outfitID").toInt(), 128);
    EXPECT_EQ(Info.property("torsoColor").value<QColor>(), ::shared::outfitColorFromIndex(12));
    EXPECT_FALSE(Info.property("firstAddon").toBool());
    EXPECT_TRUE(Info.property("secondAddon").toBool());
    EXPECT_TRUE(Info.property("isTournamentCharacter").toBool());
    EXPECT_FALSE(Info.property("isOwnCharacter").toBool());

    norva::cyclopedia::TAccountInfosStorage Account;
    Account.isPremium = true;
    Account.loyaltyTitle = "Warden";
    Account.badges = {{7, "Badge <b>", "", true, true}, {9, "Second", "", true, true}};
    const TAccountInfoQmlData AccountData(Account);
    EXPECT_TRUE(AccountData.property("isPremium").toBool());
    EXPECT_FALSE(AccountData.property("isOnline").toBool());
    EXPECT_EQ(AccountData.property("loyaltyTitle").toString(), "Warden");
    auto* pBadges = qobject_cast<QAbstractItemModel*>(AccountData.getAccountBadges());
    ASSERT_NE(pBadges, nullptr);
    EXPECT_EQ(pBadges->parent(), &AccountData);
    ASSERT_EQ(pBadges->rowCount(), 2);
    EXPECT_EQ(pBadges->data(pBadges->index(1, 0), pBadges->roleNames().key("badgeID")).toInt(), 9);
}

} // namespace
} // namespace norva::test
