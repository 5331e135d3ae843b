#include "cyclopedia/ui/characterinfolists/outfitsmountssummonskinsmodel.h"

namespace norva::cyclopedia
{
namespace
{

using TOutfit = norva::cyclopedia::TCharacterInfoPlayerOutfitData;
using TMount = norva::cyclopedia::TCharacterInfoMountData;

// The fields every kind has.
struct TCommonFields
{
    uint16_t id;
    const QString& name;
    int32_t offerId;
    norva::cyclopedia::EOutfitMountSummonSkinSource source;
};

TCommonFields commonFields(const TOutfitMountSummonSkinEntry& Entry)
{
    return std::visit(
        [](const auto& Record) {
            return TCommonFields{Record.id, Record.name, Record.offerId, Record.source};
        },
        Entry);
}

} // namespace

TOutfitsMountsSummonSkinsModel::TOutfitsMountsSummonSkinsModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TOutfitsMountsSummonSkinsModel::~TOutfitsMountsSummonSkinsModel() = default;

TOutfitsMountsSummonSkinsModel::EOutfitMountSummonSkinSource
TOutfitsMountsSummonSkinsModel::sourceOf(norva::cyclopedia::EOutfitMountSummonSkinSource Source)
{
    switch (int32_t(Source))
    {
    case 1:
        return Quest;
    case 2:
        return Store;
    default:
        return Standard;
    }
}

std::vector<TOutfitMountSummonSkinEntry>
TOutfitsMountsSummonSkinsModel::entriesOf(const norva::cyclopedia::TOutfitsMountsSummonSkinsStorage& Storage)
{
    std::vector<TOutfitMountSummonSkinEntry> Entries;
    Entries.reserve(Storage.outfits.size() + Storage.mounts.size() + Storage.summonSkins.size());
    for (const TOutfit& Outfit : Storage.outfits)
    {
        Entries.emplace_back(Outfit);
    }
    for (const TMount& Mount : Storage.mounts)
    {
        Entries.emplace_back(Mount);
    }
    for (const norva::cyclopedia::TCharacterInfoSummonSkinData& Skin : Storage.summonSkins)
    {
        Entries.emplace_back(TCharacterInfoSummonSkinEntry{Skin});
    }
    return Entries;
}

QVariant TOutfitsMountsSummonSkinsModel::data(const QModelIndex& Index, int Role) const
{
    const TOutfitMountSummonSkinEntry* pEntry = valueAt(Index);
    if (!pEntry)
    {
        return QVariant();
    }
    const TCommonFields Fields = commonFields(*pEntry);
    const TOutfit* pOutfit = std::get_if<TOutfit>(pEntry);
    switch (Role)
    {
    case OutfitIdRole:
        return int(Fields.id);
    case NameRole:
        return Fields.name;
    case SourceRole:
        return int(sourceOf(Fields.source));
    case OfferIdRole:
        return Fields.offerId;
    case HasFirstAddonRole:
        return pOutfit != nullptr && (pOutfit->addons & 0x01) != 0;
    case HasSecondAddonRole:
        return pOutfit != nullptr && (pOutfit->addons & 0x02) != 0;
    case IsOutfitRole:
        return pOutfit != nullptr;
    case IsMountRole:
        return std::holds_alternative<TMount>(*pEntry);
    case IsSummonSkinRole:
        return std::holds_alternative<TCharacterInfoSummonSkinEntry>(*pEntry);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TOutfitsMountsSummonSkinsModel::roleNames() const
{
    return {
        {OutfitIdRole, "outfitID"},
        {NameRole, "name"},
        {SourceRole, "source"},
        {OfferIdRole, "offerID"},
        {HasFirstAddonRole, "hasFirstAddon"},
        {HasSecondAddonRole, "hasSecondAddon"},
        {IsOutfitRole, "isOutfit"},
        {IsMountRole, "isMount"},
        {IsSummonSkinRole, "isSummonSkin"},
    };
}

} // namespace norva::cyclopedia

#include "moc_outfitsmountssummonskinsmodel.cpp"
