#pragma once

#include "cyclopedia/outfitsmountssummonskinsstorage.h"
#include "shared/simplevectorabstractlistmodel.h"

#include <variant>
#include <vector>

namespace norva::cyclopedia
{

// A summon skin as a type of its own, so that a list entry tells it apart from a mount.
struct TCharacterInfoSummonSkinEntry : norva::cyclopedia::TCharacterInfoSummonSkinData
{
};

// One entry of the character's appearances: an outfit, a mount or a summon skin.
using TOutfitMountSummonSkinEntry =
    std::variant<norva::cyclopedia::TCharacterInfoPlayerOutfitData, norva::cyclopedia::TCharacterInfoMountData,
                 TCharacterInfoSummonSkinEntry>;

// The outfits, mounts and summon skins of a character in one list.
class TOutfitsMountsSummonSkinsModel : public ::shared::TSimpleVectorAbstractListModel<TOutfitMountSummonSkinEntry>
{
    Q_OBJECT

public:
    // Where an entry came from, as the "source" role gives it.
    enum EOutfitMountSummonSkinSource
    {
        Standard = 0,
        Quest = 1,
        Store = 2,
    };
    Q_ENUM(EOutfitMountSummonSkinSource)

    enum Roles
    {
        OutfitIdRole = Qt::UserRole + 1,
        NameRole,
        SourceRole,
        OfferIdRole,
        HasFirstAddonRole,
        HasSecondAddonRole,
        IsOutfitRole,
        IsMountRole,
        IsSummonSkinRole,
    };

    explicit TOutfitsMountsSummonSkinsModel(QObject* pParent = nullptr);
    ~TOutfitsMountsSummonSkinsModel() override;

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // All outfits, then all mounts, then all summon skins of the storage, each in storage order.
    static std::vector<TOutfitMountSummonSkinEntry>
    entriesOf(const norva::cyclopedia::TOutfitsMountsSummonSkinsStorage& Storage);
    // Quest and Store as they are; any other value, also one outside the enumeration, is Standard.
    static EOutfitMountSummonSkinSource sourceOf(norva::cyclopedia::EOutfitMountSummonSkinSource Source);
};

} // namespace norva::cyclopedia
