#pragma once

#include <QMetaType>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::contracts
{

// One inspected object, or the inspected player, as the inspection dialogs show it.
struct TInspectObjectData
{
    // The slot of an entry that names no inventory slot.
    static constexpr int NoInventorySlot = 99;
    using Details = std::vector<std::pair<QString, QString>>;

    TInspectObjectData() = default;
    TInspectObjectData(QString Name, int InventorySlot, std::shared_ptr<appearances::TAppearanceInstance> pAppearance,
                       QString CountText, std::vector<int> ExtraValues,
                       std::vector<std::pair<QString, QString>> Details)
        : name(std::move(Name))
        , inventorySlot(InventorySlot)
        , details(std::move(Details))
        , pImage(std::move(pAppearance))
        , countText(std::move(CountText))
        , extraValues(std::move(ExtraValues))
    {
    }

    QString name;
    int inventorySlot = NoInventorySlot;
    // (label, value) rows in the order the server sent them.
    std::vector<std::pair<QString, QString>> details;
    // Empty when the entry has neither an object nor an outfit.
    std::shared_ptr<appearances::TAppearanceInstance> pImage;
    // The count of a cumulative object above 1, printed on its picture; empty otherwise.
    QString countText;
    // The imbuement ids of the object, in the order received.
    std::vector<int> extraValues;
};

} // namespace norva::contracts

Q_DECLARE_METATYPE(norva::contracts::TInspectObjectData)
Q_DECLARE_METATYPE(std::vector<norva::contracts::TInspectObjectData>)
