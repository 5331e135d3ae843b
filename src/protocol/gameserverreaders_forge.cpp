// The exaltation forge: prices and limits, the objects that can be fused or transferred, the
// history and the result of an action.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

// The bonus that saved cores says how many.
constexpr uint8_t BonusNoCoreCost = 2;
// The bonuses from here to the last one concern a resource object, which follows.
constexpr uint8_t FirstBonusWithObject = 4;
constexpr uint8_t LastBonusWithObject = 8;

} // namespace

void TProtobufServerMessageTranslator::readExaltationBaseData(pb::GameserverMessageExaltationBaseData& Message)
{
    // The prices come grouped by classification; the list holds one entry per tier.
    const uint8_t groupCount = m_pStreamReader->readUInt8();
    for (uint8_t group = 0; group < groupCount; ++group)
    {
        const uint8_t classification = m_pStreamReader->readUInt8();
        const uint8_t tierCount = m_pStreamReader->readUInt8();
        for (uint8_t tier = 0; tier < tierCount; ++tier)
        {
            pb::ExaltationActionGoldCost* pCost = Message.add_gold_costs();
            pCost->set_upgrade_classification(classification);
            pCost->set_upgrade_tier(m_pStreamReader->readUInt8());
            pCost->set_gold_cost(m_pStreamReader->readUInt64());
        }
    }
    Message.set_dust_per_sliver(m_pStreamReader->readUInt8());
    Message.set_slivers_per_conversion(m_pStreamReader->readUInt8());
    Message.set_slivers_per_core(m_pStreamReader->readUInt8());
    Message.set_dust_limit_cost_offset(m_pStreamReader->readUInt8());
    Message.set_current_dust_limit(m_pStreamReader->readUInt8());
    Message.set_max_dust_limit(m_pStreamReader->readUInt8());
    Message.set_fusion_dust_cost(m_pStreamReader->readUInt8());
    Message.set_transfer_dust_cost(m_pStreamReader->readUInt8());
    Message.set_fusion_success_chance(m_pStreamReader->readUInt8());
    Message.set_fusion_success_chance_bonus(m_pStreamReader->readUInt8());
    Message.set_improved_tier_loss(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readExaltationDialogRefresh(
    pb::GameserverMessageExaltationDialogRefresh& Message)
{
    // The counts differ in width: fusion groups 16 bits with 8-bit entry counts, transfer groups
    // 8 bits with 16-bit entry counts.
    const uint16_t fusionGroupCount = m_pStreamReader->readUInt16();
    for (uint16_t group = 0; group < fusionGroupCount; ++group)
    {
        pb::ExaltationFusionGroup* pGroup = Message.add_fusion_groups();
        const uint8_t objectCount = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < objectCount; ++index)
        {
            pb::UpgradeableAppearanceTypeAndCount* pObject = pGroup->add_objects();
            readAppearanceTypeUpgradeable(*pObject->mutable_object());
            pObject->set_count(m_pStreamReader->readUInt16());
        }
    }
    const uint8_t transferGroupCount = m_pStreamReader->readUInt8();
    for (uint8_t group = 0; group < transferGroupCount; ++group)
    {
        pb::ExaltationTransferGroup* pGroup = Message.add_transfer_groups();
        const uint16_t sourceCount = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < sourceCount; ++index)
        {
            pb::UpgradeableAppearanceTypeAndCount* pSource = pGroup->add_source_objects();
            readAppearanceTypeUpgradeable(*pSource->mutable_object());
            pSource->set_count(m_pStreamReader->readUInt16());
        }
        // A receiver has no tier yet, whatever its type.
        const uint16_t targetCount = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < targetCount; ++index)
        {
            pb::AppearanceTypeAndCount* pTarget = pGroup->add_target_objects();
            pTarget->set_type_id(m_pStreamReader->readUInt16());
            pTarget->set_count(m_pStreamReader->readUInt16());
        }
    }
    Message.set_current_dust_limit(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readExaltationHistory(pb::GameserverMessageExaltationHistory& Message)
{
    Message.set_current_page(m_pStreamReader->readUInt16());
    Message.set_page_count(m_pStreamReader->readUInt16());
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        readExaltationHistoryEntry(*Message.add_entries());
    }
}

void TProtobufServerMessageTranslator::readExaltationResult(pb::GameserverMessageExaltationResult& Message)
{
    Message.set_action(static_cast<pb::EXALTATION_ACTION>(m_pStreamReader->readUInt8()));
    Message.set_success(m_pStreamReader->readBool());
    readAppearanceTypeUpgradeable(*Message.mutable_input_object());
    readAppearanceTypeUpgradeable(*Message.mutable_result_object());
    // Only the bonus byte says what follows it.
    const uint8_t bonus = m_pStreamReader->readUInt8();
    Message.set_bonus(static_cast<pb::ExaltationFusionBonus>(bonus));
    if (bonus == BonusNoCoreCost)
    {
        Message.set_core_count(m_pStreamReader->readUInt8());
    }
    else if (bonus >= FirstBonusWithObject && bonus <= LastBonusWithObject)
    {
        readAppearanceTypeUpgradeable(*Message.mutable_bonus_object());
    }
}

} // namespace norva::protocol
