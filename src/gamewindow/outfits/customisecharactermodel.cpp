#include "gamewindow/outfits/customisecharactermodel.h"

namespace norva::gamewindow
{

TCustomiseCharacterModel::TCustomiseCharacterModel(QObject* pParent)
    : ::shared::TRowWiseVectorListModel<TCustomiseCharacterOutfitData>(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TCustomiseCharacterModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TCustomiseCharacterModel::rowCountChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TCustomiseCharacterModel::rowCountChanged);
}

QVariant TCustomiseCharacterModel::data(const QModelIndex& Index, int Role) const
{
    const TCustomiseCharacterOutfitData* pRow = valueAt(Index);
    if (!pRow)
    {
        return {};
    }
    switch (Role)
    {
    case OutfitIDRole:
        return int(pRow->outfitID);
    case OutfitNameRole:
        return pRow->outfitName;
    case OutfitSourceRole:
        return QVariant::fromValue(pRow->outfitSource);
    case OutfitTypeRole:
        return QVariant::fromValue(pRow->outfitType);
    case FirstAddOnRole:
        return (pRow->addOns & 1) != 0;
    case SecondAddOnRole:
        return (pRow->addOns & 2) != 0;
    case CanBeColorizedRole:
        return pRow->canBeColorized;
    case OfferIDRole:
        return uint(pRow->offerID);
    case OutfitGenderRole:
        return pRow->outfitGender;
    case OtherGenderOutfitIDRole:
        return int(pRow->otherGenderOutfitID);
    default:
        return {};
    }
}

QHash<int, QByteArray> TCustomiseCharacterModel::roleNames() const
{
    return {{OutfitIDRole, "outfitID"},
            {OutfitNameRole, "outfitName"},
            {OutfitSourceRole, "outfitSource"},
            {OutfitTypeRole, "outfitType"},
            {FirstAddOnRole, "firstAddOn"},
            {SecondAddOnRole, "secondAddOn"},
            {CanBeColorizedRole, "canBeColorized"},
            {OfferIDRole, "offerID"},
            {OutfitGenderRole, "outfitGender"},
            {OtherGenderOutfitIDRole, "otherGenderOutfitID"}};
}

} // namespace norva::gamewindow

#include "moc_customisecharactermodel.cpp"
