#pragma once

#include <QString>
#include <QStringList>

namespace norva::config
{

// The mouse control schemes. The options store a position in the list that the controls page
// shows, not these values.
enum class EControlScheme : int
{
    Classic = 1,
    Legacy = 2,
    LeftSmartClick = 3,
};

enum class ELootScheme : int
{
    LootWithRightClick = 0,
    LootWithShiftRightClick = 1,
    LootWithLeftClick = 2,
};

// Translated display names; a value without an entry is shown as "dummy_unknown".
QString controlSchemeDisplayName(EControlScheme Scheme);
QString lootSchemeDisplayName(ELootScheme Scheme);
// The three translated names in list order.
QStringList controlSchemeListModel();
QStringList lootSchemeListModel();

// List position of a value and value at a list position. The conversions compare translated
// texts, so they hold in any language whose three names differ. Values or positions without an
// entry throw std::logic_error.
int FindControlSchemeListModelIndex(EControlScheme Scheme);
EControlScheme FindControlSchemeForListModelIndex(int Index);
int FindLootSchemeListModelIndex(ELootScheme Scheme);
ELootScheme FindLootSchemeForListModelIndex(int Index);

} // namespace norva::config
