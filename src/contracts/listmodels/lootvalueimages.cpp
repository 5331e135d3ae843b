#include "contracts/listmodels/lootvalueimages.h"

#include "appearances/appearancetype.h"
#include "config/clientoptions.h"
#include "contracts/storages/iitempricestorage.h"
#include "shared/imageproviders.h"

namespace norva::contracts
{

QString lootValueImageSource(std::uint16_t TradeAsObjectId, ELootValueMarkerPlace Place,
                             const std::shared_ptr<IItemPriceStorage>& pItemPriceStorage,
                             const std::shared_ptr<config::TClientOptions>& pClientOptions)
{
    if (!pItemPriceStorage || !pClientOptions)
    {
        return QString();
    }
    const int Mode = pClientOptions->getColorizeLootStyle();
    const int WantedMode = Place == ELootValueMarkerPlace::UnderItem ? 1 : 2;
    if (Mode != WantedMode)
    {
        return QString();
    }
    const int Tier = pItemPriceStorage->getLootValueTier(TradeAsObjectId);
    if (Tier <= 0)
    {
        return QString();
    }
    const QString Provider = Place == ELootValueMarkerPlace::UnderItem ? QStringLiteral("containerslot-glowingborders")
                                                                       : QStringLiteral("containerslot-coloredges");
    return ::shared::IMAGE_PROVIDER_URL_FORMAT.arg(Provider).arg(Tier - 1);
}

std::uint16_t getTradeAsObjectId(const appearances::TAppearanceType& Type)
{
    return Type.getMarketProperties() ? Type.getId() : 0;
}

} // namespace norva::contracts
