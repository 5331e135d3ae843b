#include "input/gameactionfromhotkeyactionsetting.h"

#include "input/actions/gameactionsetcurrentchatchannelinputtext.h"
#include "input/actions/gameactiontrytoequip.h"
#include "input/actions/gameactionuse.h"
#include "input/actions/gameactionuseontarget.h"
#include "input/actions/gameactionuseonyourself.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/liquidobjectapperancetypegameactioncontext.h"
#include "input/actions/locationunknowncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/actions/upgradeableobjectapperancetypegameactioncontext.h"
#include "input/globalshortcutactions.h"

#include "appearances/types/objectappearanceinstancekind.h"
#include "config/hotkeyactionsetting.h"
#include "game/spells/spelltable.h"

namespace norva::input
{

namespace
{

std::shared_ptr<IGameActionContext> objectContext(const norva::config::TNorvaHotkeyActionSetting& Setting)
{
    if (Setting.hasLiquidType())
    {
        return std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(Setting.useObject, Setting.liquidType);
    }
    if (Setting.hasUpgradeTier())
    {
        return std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(Setting.useObject,
                                                                                  Setting.upgradeTier);
    }
    return std::make_shared<TObjectApperanceTypeGameActionContext>(Setting.useObject);
}

norva::appearances::TObjectAppearanceInstanceTypeID
objectTypeID(const norva::config::TNorvaHotkeyActionSetting& Setting)
{
    norva::appearances::TObjectAppearanceInstanceTypeID id;
    id.typeId = Setting.useObject;
    if (Setting.hasLiquidType())
    {
        id.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID;
        id.liquidType = Setting.liquidType;
    }
    else if (Setting.hasUpgradeTier())
    {
        id.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE;
        id.upgradeTier = Setting.upgradeTier;
    }
    return id;
}

// Whether a chat text starts with a spell's words (after trimming): such a text is a cast.
bool startsWithSpellWords(const QString& Text)
{
    return norva::game::parseSpellIncantation(Text).second != norva::game::SPELL_NONE;
}

} // namespace

std::shared_ptr<IGameAction>
makeGameActionFromHotkeyActionSetting(const norva::config::TNorvaHotkeyActionSetting& Setting)
{
    if (!Setting.chatText.isEmpty())
    {
        // A cast is said in the local chat; any other text goes where the player's typing goes.
        return std::make_shared<TGameActionSetCurrentChatChannelInputText>(
            Setting.chatText, Setting.sendAutomatically, startsWithSpellWords(Setting.chatText));
    }
    if (!Setting.action.isEmpty())
    {
        const TGlobalShortcutActions& actions = getGlobalShortcutActions();
        const auto found = actions.find(Setting.action);
        return found == actions.end() ? nullptr : found->second;
    }
    if (Setting.useObject == 0)
    {
        return nullptr;
    }
    const auto location = std::make_shared<TLocationUnknownContext>();
    const auto object = objectContext(Setting);
    switch (Setting.useType)
    {
    case norva::config::EHotkeyUseObjectType::Use:
        return std::make_shared<TGameActionUse>(location, object);
    case norva::config::EHotkeyUseObjectType::UseOnYourself:
        return std::make_shared<TGameActionUseOnYourself>(location, object);
    case norva::config::EHotkeyUseObjectType::UseOnTarget:
        return std::make_shared<TGameActionUseOnTarget>(location, object);
    case norva::config::EHotkeyUseObjectType::SelectUseTarget:
        return std::make_shared<TGameActionUseWith>(location, object);
    case norva::config::EHotkeyUseObjectType::Equip:
        return std::make_shared<TGameActionTryToEquip>(objectTypeID(Setting), Setting.useEquipSmartMode);
    }
    return nullptr;
}

} // namespace norva::input
