#include "config/controlscheme.h"

#include <QtGlobal>

#include <stdexcept>
#include <utility>

namespace norva::config
{
namespace
{

constexpr std::pair<EControlScheme, const char*> ControlSchemes[] = {
    {EControlScheme::Classic, "optionsmenu_controlscheme_classic"},
    {EControlScheme::Legacy, "optionsmenu_controlscheme_legacy"},
    {EControlScheme::LeftSmartClick, "optionsmenu_controlscheme_leftsmartclick"},
};

constexpr std::pair<ELootScheme, const char*> LootSchemes[] = {
    {ELootScheme::LootWithRightClick, "optionsmenu_lootscheme_right"},
    {ELootScheme::LootWithShiftRightClick, "optionsmenu_lootscheme_shift_right"},
    {ELootScheme::LootWithLeftClick, "optionsmenu_lootscheme_left"},
};

template <typename TScheme, std::size_t Count>
QString displayName(const std::pair<TScheme, const char*> (&Schemes)[Count], TScheme Scheme)
{
    for (const auto& [Value, Id] : Schemes)
    {
        if (Value == Scheme)
        {
            return qtTrId(Id);
        }
    }
    return qtTrId("dummy_unknown");
}

template <typename TScheme, std::size_t Count>
QStringList listModel(const std::pair<TScheme, const char*> (&Schemes)[Count])
{
    QStringList Names;
    for (const auto& Entry : Schemes)
    {
        Names.append(qtTrId(Entry.second));
    }
    return Names;
}

template <typename TScheme, std::size_t Count>
int listModelIndex(const std::pair<TScheme, const char*> (&Schemes)[Count], TScheme Scheme, const char* Error)
{
    const QStringList Names = listModel(Schemes);
    const QString Name = displayName(Schemes, Scheme);
    for (int Index = 0; Index < Names.size(); ++Index)
    {
        if (Names.at(Index) == Name)
        {
            return Index;
        }
    }
    throw std::logic_error(Error);
}

template <typename TScheme, std::size_t Count>
TScheme schemeForListModelIndex(const std::pair<TScheme, const char*> (&Schemes)[Count], int Index, const char* Error)
{
    const QStringList Names = listModel(Schemes);
    if (Index >= 0 && Index < Names.size())
    {
        for (const auto& [Value, Id] : Schemes)
        {
            if (Names.at(Index) == qtTrId(Id))
            {
                return Value;
            }
        }
    }
    throw std::logic_error(Error);
}

} // namespace

QString controlSchemeDisplayName(EControlScheme Scheme)
{
    return displayName(ControlSchemes, Scheme);
}

QString lootSchemeDisplayName(ELootScheme Scheme)
{
    return displayName(LootSchemes, Scheme);
}

QStringList controlSchemeListModel()
{
    return listModel(ControlSchemes);
}

QStringList lootSchemeListModel()
{
    return listModel(LootSchemes);
}

int FindControlSchemeListModelIndex(EControlScheme Scheme)
{
    return listModelIndex(ControlSchemes, Scheme, "bug: FindControlSchemeListModelIndex: end of loop");
}

EControlScheme FindControlSchemeForListModelIndex(int Index)
{
    return schemeForListModelIndex(ControlSchemes, Index, "bug: FindControlSchemeForListModelIndex: end of loop");
}

int FindLootSchemeListModelIndex(ELootScheme Scheme)
{
    return listModelIndex(LootSchemes, Scheme, "bug: FindLootSchemeListModelIndex: end of loop");
}

ELootScheme FindLootSchemeForListModelIndex(int Index)
{
    return schemeForListModelIndex(LootSchemes, Index, "bug: FindLootSchemeForListModelIndex: end of loop");
}

} // namespace norva::config
