// The tier and classification selectors and the per-tier rows on a real test session's exaltation
// storage, and the forge currencies of the balances for QML read from that storage.
#include "testgamesession.h"

#include "appearances/appearancetype.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationstorage.h"
#include "exaltation/upgradefilters/upgradefilters.h"
#include "game/player/playerdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "store/ui/storeandresourcebalancehelpercontroller.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::exaltation::buildClassificationSelectorTexts;
using norva::exaltation::buildTierSelectorTexts;
using norva::exaltation::classificationFilterFromSelectionIndex;
using norva::exaltation::expandAppearanceTypesByTier;
using norva::exaltation::TClassificationFilter;
using norva::exaltation::TExaltationStorage;
using norva::exaltation::tierFilterFromSelectionIndex;
using norva::exaltation::TTierFilter;
using ClassFilter = TClassificationFilter;

norva::appearances::TAppearanceType upgradeableObjectType(std::uint16_t Id, std::optional<std::uint8_t> Classification)
{
    norva::appearances::TAppearanceType Type;
    Type.setId(Id);
    if (Classification)
        Type.setUpgradeClassification(*Classification);
    return Type;
}

QString upgradeTierText(int Tier)
{
    return QStringLiteral("Tier %1").arg(Tier);
}

class UpgradeFilters : public testing::Test
{
protected:
    UpgradeFilters()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        // Classification 1 has costs for tiers 0 to 2, classification 4 for tiers 0 and 5.
        norva::exaltation::TBaseData Data;
        Data.goldCosts = {{100, 0, 4}, {200, 5, 4}, {10, 0, 1}, {20, 1, 1}, {30, 2, 1}};
        storage().setBaseData(Data);
    }

    TExaltationStorage& storage() const { return *m_pSession->requirePart<TExaltationStorage>(); }

    // The selectors' texts as the player reads them.
    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::game::IGameSession> m_pNoSession;
};

TEST_F(UpgradeFilters, DisabledSelectorsKeepOneEmptyRowAndFilterNothing)
{
    EXPECT_EQ(buildClassificationSelectorTexts(false, m_pSession), QStringList{QString()});
    EXPECT_EQ(buildTierSelectorTexts(false, m_pSession, {ClassFilter::EveryClassification, 0}), QStringList{QString()});
    EXPECT_EQ(classificationFilterFromSelectionIndex(false, m_pSession, 2), ClassFilter());
    EXPECT_EQ(tierFilterFromSelectionIndex(false, m_pSession, 0, {ClassFilter::EveryClassification, 0}), TTierFilter());
}

TEST_F(UpgradeFilters, ClassificationIndicesAndTexts)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    EXPECT_EQ(buildClassificationSelectorTexts(true, m_pSession),
              (QStringList{"All Classes", "No Class", "Class 1", "Class 4"}));
    const struct
    {
        int index;
        ClassFilter expected;
    } Cases[] = {
        {0, {ClassFilter::EveryClassification, 0}},
        {1, {ClassFilter::WithoutClassification, 0}},
        {2, {ClassFilter::OneClassification, 1}},
        {3, {ClassFilter::OneClassification, 4}},
        // Past the classifications, and no index at all.
        {4, {}},
        {-1, {}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(classificationFilterFromSelectionIndex(true, m_pSession, Case.index), Case.expected) << Case.index;
}

TEST_F(UpgradeFilters, TierSelectorFollowsTheClassificationFilter)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    EXPECT_EQ(buildTierSelectorTexts(true, m_pSession, {ClassFilter::OneClassification, 1}),
              (QStringList{upgradeTierText(0), upgradeTierText(1), upgradeTierText(2), upgradeTierText(3)}));
    EXPECT_EQ(buildTierSelectorTexts(true, m_pSession, {ClassFilter::EveryClassification, 0}),
              (QStringList{upgradeTierText(0), upgradeTierText(1), upgradeTierText(2), upgradeTierText(3),
                           upgradeTierText(5), upgradeTierText(6)}));
    EXPECT_TRUE(buildTierSelectorTexts(true, m_pSession, {ClassFilter::WithoutClassification, 0}).isEmpty());
    EXPECT_TRUE(buildTierSelectorTexts(true, m_pSession, {}).isEmpty());

    const struct
    {
        ClassFilter classification;
        int index;
        TTierFilter expected;
    } Cases[] = {
        {{ClassFilter::OneClassification, 4}, 1, {TTierFilter::OneTier, 5}},
        {{ClassFilter::OneClassification, 4}, 2, {TTierFilter::OneTier, 6}},
        {{ClassFilter::OneClassification, 4}, 3, {}},
        {{ClassFilter::EveryClassification, 0}, 4, {TTierFilter::OneTier, 5}},
        {{ClassFilter::EveryClassification, 0}, 6, {}},
        {{ClassFilter::EveryClassification, 0}, -1, {}},
        {{ClassFilter::WithoutClassification, 0}, 0, {}},
        {{ClassFilter::OneClassification, 9}, 0, {}},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(tierFilterFromSelectionIndex(true, m_pSession, Case.index, Case.classification), Case.expected)
            << Case.classification.kind << "/" << Case.classification.value << " index " << Case.index;
    }
}

TEST_F(UpgradeFilters, UpgradeableTypesAreListedOncePerTier)
{
    const auto Entries =
        expandAppearanceTypesByTier({upgradeableObjectType(3000, 1), upgradeableObjectType(3001, std::nullopt),
                                     upgradeableObjectType(3002, 0), upgradeableObjectType(3003, 9)},
                                    m_pSession);
    std::vector<std::pair<int, int>> Rows;
    for (const auto& Entry : Entries)
        Rows.emplace_back(Entry.Type.getId(), Entry.Tier ? int(*Entry.Tier) : -1);
    // Classification 0 is none; a classification without gold costs has no tier to list, and its
    // objects stay listed once.
    EXPECT_EQ(Rows, (std::vector<std::pair<int, int>>{
                        {3000, 0}, {3000, 1}, {3000, 2}, {3000, 3}, {3001, -1}, {3002, -1}, {3003, -1}}));
}

TEST_F(UpgradeFilters, WithoutASessionOnlyTheFixedChoicesRemain)
{
    EXPECT_EQ(buildClassificationSelectorTexts(true, m_pNoSession), (QStringList{"All Classes", "No Class"}));
    EXPECT_EQ(classificationFilterFromSelectionIndex(true, m_pNoSession, 2), ClassFilter());
    EXPECT_EQ(classificationFilterFromSelectionIndex(true, m_pNoSession, 0),
              (ClassFilter{ClassFilter::EveryClassification, 0}));
    EXPECT_EQ(buildTierSelectorTexts(true, m_pNoSession, {ClassFilter::EveryClassification, 0}),
              QStringList{QString()});
    EXPECT_EQ(tierFilterFromSelectionIndex(true, m_pNoSession, 0, {ClassFilter::EveryClassification, 0}),
              TTierFilter());
    const auto Entries = expandAppearanceTypesByTier(
        {upgradeableObjectType(3000, 1), upgradeableObjectType(3001, std::nullopt)}, m_pNoSession);
    ASSERT_EQ(Entries.size(), 2u);
    EXPECT_EQ(Entries[0].Tier, std::nullopt);
    EXPECT_EQ(Entries[1].Tier, std::nullopt);
}

TEST_F(UpgradeFilters, BalancesFollowTheForgeCurrenciesOfTheSession)
{
    norva::store::TStoreAndResourceBalanceHelperController Helper;
    QSignalSpy Changed(&Helper, &norva::store::TStoreAndResourceBalanceHelperController::exaltedCurrencyBalanceChanged);

    // The session's values are the defaults already: nothing to announce.
    Helper.setGameSession(m_pSession);
    EXPECT_EQ(Changed.count(), 0);

    // The server's balances reach the storage through the session's own handler.
    const auto Balance = [this](norva::protobuf::protocol::RESOURCE Type, std::uint64_t Amount)
    {
        norva::protobuf::protocol::GameserverMessageResourceBalance Message;
        Message.set_resource_type(Type);
        Message.set_balance(Amount);
        m_pSession->requirePart<norva::exaltation::TExaltationProtocolMessageHandler>()->handleResourceBalanceMessage(
            Message);
    };
    Balance(norva::protobuf::protocol::RESOURCE_EXALTED_DUST, 35);
    Balance(norva::protobuf::protocol::RESOURCE_EXALTED_SLIVERS, 120);
    Balance(norva::protobuf::protocol::RESOURCE_EXALTED_CORES, 2);
    storage().setCurrentDustLimit(140);
    EXPECT_EQ(Changed.count(), 4);
    EXPECT_EQ(Helper.getExaltedDustBalance(), 35);
    EXPECT_EQ(Helper.getExaltedSliversCount(), 120);
    EXPECT_EQ(Helper.getExaltedCoreCount(), 2);
    EXPECT_EQ(Helper.getExaltedDustMaximum(), 140);

    // An empty session keeps the values and disconnects; a new session is read at once.
    Helper.setGameSession(nullptr);
    storage().setDustBalance(1);
    EXPECT_EQ(Changed.count(), 4);
    EXPECT_EQ(Helper.getExaltedDustBalance(), 35);

    auto pOther = m_Services.makeSession();
    pOther->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    Helper.setGameSession(pOther);
    EXPECT_EQ(Changed.count(), 5);
    EXPECT_EQ(Helper.getExaltedDustBalance(), 0);
    EXPECT_EQ(Helper.getExaltedDustMaximum(), 100);
    storage().setDustBalance(2);
    EXPECT_EQ(Changed.count(), 5);
}

} // namespace

// The gold groups read the session's player data: bank and inventory add up past 32 bits, the
// text has English group separators, and a report of the same amounts says nothing.
TEST_F(UpgradeFilters, BalancesFollowThePlayersGold)
{
    norva::store::TStoreAndResourceBalanceHelperController Helper;
    QSignalSpy Changed(&Helper, &norva::store::TStoreAndResourceBalanceHelperController::goldBalanceChanged);
    Helper.setGameSession(m_pSession);
    EXPECT_EQ(Changed.count(), 0);

    const auto pPlayer = m_pSession->getPlayerData();
    pPlayer->setBankGoldBalance(3000000000);
    pPlayer->setInventoryGoldBalance(2000000000);
    ASSERT_TRUE(Changed.wait(20000));
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Helper.getTotalGoldBalance(), 5000000000ull);
    EXPECT_EQ(Helper.getTotalGoldBalanceString(), QStringLiteral("5,000,000,000"));
    EXPECT_TRUE(Helper.canAffordWithTotalGoldBalance(2147483647));
    EXPECT_FALSE(Helper.hasGuildBankGoldBalance());

    pPlayer->setGuildBankGoldBalance(10);
    ASSERT_TRUE(Changed.wait(20000));
    EXPECT_EQ(Helper.getGuildBankGoldBalance(), 10u);
    EXPECT_TRUE(Helper.hasGuildBankGoldBalance());

    // Another report with the same amounts changes nothing QML would see.
    const int Before = Changed.count();
    pPlayer->setBankGoldBalance(3000000000);
    emit pPlayer->playerDataChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), Before);
}
