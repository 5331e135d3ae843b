#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>

namespace norva::config
{

enum class EHotkeyUseObjectType : std::int32_t
{
    Use = 0,
    UseOnYourself = 1,
    UseOnTarget = 2,
    SelectUseTarget = 3,
    Equip = 4,
};

// What one hotkey or one action-bar button does: put a chat text into the input, run a named
// game action, or use an object.
struct TNorvaHotkeyActionSetting
{
    QString chatText;
    bool sendAutomatically = false;
    QString action;
    EHotkeyUseObjectType useType = EHotkeyUseObjectType::Use;
    quint16 useObject = 0;
    bool liquidTypeSet = false;
    quint8 liquidType = 0;
    bool upgradeTierSet = false;
    quint8 upgradeTier = 0;
    bool useEquipSmartMode = false;

    // Sets the object and forgets liquid type and tier; an object replaces a chat text.
    void setUseObject(quint16 ObjectTypeId);
    void setUseObjectWithLiquidType(quint16 ObjectTypeId, quint8 LiquidType);
    void setUseObjectWithUpgradeTier(quint16 ObjectTypeId, quint8 UpgradeTier);
    bool hasLiquidType() const { return useObject != 0 && liquidTypeSet; }
    bool hasUpgradeTier() const { return useObject != 0 && upgradeTierSet; }
    // Neither chat text nor action nor object: such a setting is never written to a file.
    bool isEmpty() const { return chatText.isEmpty() && action.isEmpty() && useObject == 0; }
    // The text the hotkey lists and action bars show for the setting.
    QString descriptionText() const;

    bool operator==(const TNorvaHotkeyActionSetting& Other) const;
    bool operator!=(const TNorvaHotkeyActionSetting& Other) const { return !(*this == Other); }
};

// The name of button Button of action bar Bar as the player reads it: the bar by its side and its
// number on that side ("Left Action Bar 2" for bar 5), the button with two digits, so that names
// sort by number. A bar outside 1 to 9 is named by its number alone.
QString actionButtonName(int Bar, int Button);

} // namespace norva::config
