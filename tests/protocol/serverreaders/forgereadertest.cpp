// Exaltation forge messages: price groups flattened per tier, the refresh's mixed count widths,
// history pages and the result's tail that only the bonus byte describes.
#include "serverreaderharness.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

// The eleven single bytes after the price groups, 1 to 11.
const std::string BaseDataTail = " 01 02 03 04 05 06 07 08 09 0A 0B";

pb::GameserverMessageExaltationBaseData baseDataWithTail()
{
    pb::GameserverMessageExaltationBaseData message;
    message.set_dust_per_sliver(1);
    message.set_slivers_per_conversion(2);
    message.set_slivers_per_core(3);
    message.set_dust_limit_cost_offset(4);
    message.set_current_dust_limit(5);
    message.set_max_dust_limit(6);
    message.set_fusion_dust_cost(7);
    message.set_transfer_dust_cost(8);
    message.set_fusion_success_chance(9);
    message.set_fusion_success_chance_bonus(10);
    message.set_improved_tier_loss(11);
    return message;
}

void addGoldCost(pb::GameserverMessageExaltationBaseData& Message, uint32_t Classification, uint32_t Tier,
                 uint64_t Gold)
{
    pb::ExaltationActionGoldCost* pCost = Message.add_gold_costs();
    pCost->set_upgrade_classification(Classification);
    pCost->set_upgrade_tier(Tier);
    pCost->set_gold_cost(Gold);
}

void setUpgradeable(pb::AppearanceTypeUpgradeable& Type, uint32_t TypeId, int Tier = -1)
{
    Type.set_type_id(TypeId);
    if (Tier >= 0)
    {
        Type.set_tier(static_cast<uint32_t>(Tier));
    }
}

TEST(ExaltationReaders, baseDataFlattensPriceGroupsPerTier)
{
    // No groups: the count and the eleven bytes.
    ASSERT_EQ(hexBytes(("00" + BaseDataTail).c_str()).size(), 12);
    expectReads(("86 00" + BaseDataTail).c_str(), 134, baseDataWithTail());

    // Classification 3 with tiers 0 and 1, an empty group 5 that leaves nothing, and a group 1
    // whose gold needs all 64 bits.
    pb::GameserverMessageExaltationBaseData grouped = baseDataWithTail();
    addGoldCost(grouped, 3, 0, 1000);
    addGoldCost(grouped, 3, 1, 2000);
    addGoldCost(grouped, 1, 255, std::numeric_limits<uint64_t>::max());
    expectReads(("86 03 "
                 "03 02 00 E803000000000000 01 D007000000000000 "
                 "05 00 "
                 "01 01 FF FFFFFFFFFFFFFFFF" +
                 BaseDataTail)
                    .c_str(),
                134, grouped);
}

TEST(ExaltationReaders, dialogRefreshReadsTiersOnlyForUpgradeableSources)
{
    pb::GameserverMessageExaltationDialogRefresh empty;
    empty.set_current_dust_limit(100);
    expectReads("87 0000 00 64", 135, empty);

    // Fusion groups: an upgradeable object takes 5 bytes (type, tier, count), another object 4;
    // the second group is empty and still listed. Transfer group: two sources as above, and a
    // receiver of the upgradeable type without a tier byte.
    pb::GameserverMessageExaltationDialogRefresh refresh;
    pb::ExaltationFusionGroup* pFusion = refresh.add_fusion_groups();
    pb::UpgradeableAppearanceTypeAndCount* pObject = pFusion->add_objects();
    setUpgradeable(*pObject->mutable_object(), UpgradeableTypeId, 2);
    pObject->set_count(3);
    pObject = pFusion->add_objects();
    setUpgradeable(*pObject->mutable_object(), 1000);
    pObject->set_count(1);
    refresh.add_fusion_groups();
    pb::ExaltationTransferGroup* pTransfer = refresh.add_transfer_groups();
    pObject = pTransfer->add_source_objects();
    setUpgradeable(*pObject->mutable_object(), UpgradeableTypeId, 1);
    pObject->set_count(10);
    pObject = pTransfer->add_source_objects();
    setUpgradeable(*pObject->mutable_object(), 1001);
    pObject->set_count(11);
    pb::AppearanceTypeAndCount* pTarget = pTransfer->add_target_objects();
    pTarget->set_type_id(UpgradeableTypeId);
    pTarget->set_count(12);
    refresh.set_current_dust_limit(50);
    expectReads("87 0200 02 070C 02 0300 E803 0100 00 "
                "01 0200 070C 01 0A00 E903 0B00 0100 070C 0C00 "
                "32",
                135, refresh);
}

TEST(ExaltationReaders, historyPagesAndTheirEntries)
{
    pb::GameserverMessageExaltationHistory empty;
    empty.set_current_page(1);
    empty.set_page_count(3);
    expectReads("88 0100 0300 00", 136, empty);

    // The entry reader: time, a kind beyond the three known ones, a Latin-1 text stored as UTF-8,
    // and any non-zero flag byte as true.
    pb::GameserverMessageExaltationHistory page;
    page.set_current_page(0);
    page.set_page_count(1);
    pb::HistoryEntry* pEntry = page.add_entries();
    pEntry->set_timestamp(0x6553F100);
    pEntry->set_action_type(5);
    pEntry->set_details("caf\xC3\xA9");
    pEntry->set_is_highlighted(true);
    pEntry = page.add_entries();
    pEntry->set_timestamp(1);
    pEntry->set_action_type(0);
    pEntry->set_details("");
    pEntry->set_is_highlighted(false);
    expectReads("88 0000 0100 02 00F15365 05 0400 636166E9 02 01000000 00 0000 00", 136, page);
}

TEST(ExaltationReaders, resultTailFollowsTheBonus)
{
    // Fusion, success, an upgradeable input of tier 3 and a plain result object, then the bonus.
    const std::string head = "8A 00 01 070C 03 E803 ";
    struct Case
    {
        const char* tail;
        int bonus;
        std::function<void(pb::GameserverMessageExaltationResult&)> fill;
    };
    const auto nothing = [](pb::GameserverMessageExaltationResult&) {};
    const auto upgradeableTierZero = [](pb::GameserverMessageExaltationResult& m)
    { setUpgradeable(*m.mutable_bonus_object(), UpgradeableTypeId, 0); };
    const Case cases[] = {
        {"00", 0, nothing},
        {"01", 1, nothing},
        {"03", 3, nothing},
        {"09", 9, nothing},
        {"FF", 255, nothing},
        {"02 04", 2, [](pb::GameserverMessageExaltationResult& m) { m.set_core_count(4); }},
        {"04 070C 00", 4, upgradeableTierZero},
        {"05 070C 00", 5, upgradeableTierZero},
        {"06 E803", 6,
         [](pb::GameserverMessageExaltationResult& m) { setUpgradeable(*m.mutable_bonus_object(), 1000); }},
        {"07 070C 00", 7, upgradeableTierZero},
        {"08 070C 00", 8, upgradeableTierZero},
    };
    for (const Case& c : cases)
    {
        pb::GameserverMessageExaltationResult expected;
        expected.set_action(static_cast<pb::EXALTATION_ACTION>(0));
        expected.set_success(true);
        setUpgradeable(*expected.mutable_input_object(), UpgradeableTypeId, 3);
        setUpgradeable(*expected.mutable_result_object(), 1000);
        expected.set_bonus(static_cast<pb::ExaltationFusionBonus>(c.bonus));
        c.fill(expected);
        expectReads((head + c.tail).c_str(), 138, expected);
    }

    // An action outside the enumeration is kept; a bonus without its tail does not complete.
    pb::GameserverMessageExaltationResult transfer;
    transfer.set_action(static_cast<pb::EXALTATION_ACTION>(7));
    transfer.set_success(false);
    setUpgradeable(*transfer.mutable_input_object(), 1000);
    setUpgradeable(*transfer.mutable_result_object(), 1001);
    transfer.set_bonus(static_cast<pb::ExaltationFusionBonus>(0));
    expectReads("8A 07 00 E803 E903 00", 138, transfer);
    expectReadFails("8A 00 01 070C 03 E803 02", "not enough bytes (1) available at position 9");
    expectReadFails("8A 00 01 070C 03 E803 06", "not enough bytes (2) available at position 9");
}

TEST(ExaltationReaders, aMessageEndsWhereItsLayoutEnds)
{
    // The close order is the opcode alone, and the bytes after a result without tail are the next
    // message.
    TServerReaderHarness harness(hexBytes("8A 00 01 E803 E803 03 89 1D"));
    const auto pResult = harness.next();
    ASSERT_TRUE(pResult->HasExtension(pb::GameserverMessageExaltationResult::extension));
    EXPECT_EQ(pResult->GetExtension(pb::GameserverMessageExaltationResult::extension).bonus(), 3);
    EXPECT_FALSE(pResult->GetExtension(pb::GameserverMessageExaltationResult::extension).has_bonus_object());
    const auto pClose = harness.next();
    EXPECT_EQ(pClose->message_type(), 137);
    EXPECT_TRUE(pClose->HasExtension(pb::GameserverMessageCloseExaltationDialog::extension));
    EXPECT_EQ(harness.next()->message_type(), 29);
    EXPECT_TRUE(harness.atEnd());
}

} // namespace
