#include "protocol/storeconverters.h"

#include "protocol/enumconverters.h"
#include "protocol/enumpairtable.h"

#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/storerecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

using norva::store::TOfferVisualisation;
using norva::store::TStoreOpenParameters;

const TEnumPairTable& openTypeTable()
{
    static const TEnumPairTable table(
        {{pb::StoreOpenParameters::STORE_MAIN_PAGE, TStoreOpenParameters::OpenMainPage},
         {pb::StoreOpenParameters::STORE_CATEGORY_DEEPLINK, TStoreOpenParameters::OpenCategoryDeeplink},
         {pb::StoreOpenParameters::STORE_CATEGORY_NAME_DEEPLINK, TStoreOpenParameters::OpenCategoryByName},
         {pb::StoreOpenParameters::STORE_OFFER_DEEPLINK, TStoreOpenParameters::OpenOfferDeeplink},
         {pb::StoreOpenParameters::STORE_OFFERID_DEEPLINK, TStoreOpenParameters::OpenOfferById},
         {pb::StoreOpenParameters::STORE_OFFER_NAME_SEARCH_DEEPLINK, TStoreOpenParameters::OpenOfferNameSearch}});
    return table;
}

// Premium time, experience boost, blessings, potions, runes, outfits, mounts, house extra services.
const TEnumPairTable& categoryDeeplinkTable()
{
    static const TEnumPairTable table({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
    return table;
}

const TEnumPairTable& offerDeeplinkTable()
{
    static const TEnumPairTable table({{0, 0},
                                       {1, 1},
                                       {2, 2},
                                       {3, 3},
                                       {4, 4},
                                       {5, 5},
                                       {6, 6},
                                       {7, 7},
                                       {8, 8},
                                       {9, 9},
                                       {10, 10},
                                       {11, 11},
                                       {12, 12},
                                       {13, 13},
                                       {14, 14},
                                       {15, 15}});
    return table;
}

const TEnumPairTable& visualisationTypeTable()
{
    static const TEnumPairTable table(
        {{pb::STORE_VISUALISATION_GRAPHIC, TOfferVisualisation::TypeImageIdentifier},
         {pb::STORE_VISUALISATION_MOUNT_APPEARANCE, TOfferVisualisation::TypeMount},
         {pb::STORE_VISUALISATION_OUTFIT_APPEARANCE, TOfferVisualisation::TypeOutfit},
         {pb::STORE_VISUALISATION_OBJECT_APPEARANCE, TOfferVisualisation::TypeObject},
         {pb::STORE_VISUALISATION_BOTH_GENDER_OUTFIT, TOfferVisualisation::TypeBothGenderOutfits}});
    return table;
}

const TEnumPairTable& sexTable()
{
    static const TEnumPairTable table({{pb::CREATURE_SEX_MALE, TOfferVisualisation::GenderMale},
                                       {pb::CREATURE_SEX_FEMALE, TOfferVisualisation::GenderFemale}});
    return table;
}

void setColors(TOfferVisualisation& Visualisation, const pb::OutfitColor& Colors)
{
    Visualisation.headColor = static_cast<uint8_t>(Colors.head());
    Visualisation.torsoColor = static_cast<uint8_t>(Colors.torso());
    Visualisation.legsColor = static_cast<uint8_t>(Colors.legs());
    Visualisation.detailColor = static_cast<uint8_t>(Colors.detail());
    Visualisation.addon1 = true;
    Visualisation.addon2 = true;
}

} // namespace

TStoreOpenParameters convertStoreOpenParameters(const pb::StoreOpenParameters& Parameters)
{
    const int32_t sortOrder = convertStoreSortOrder(Parameters.sort_order());
    const int32_t source = convertStoreDeeplinkSource(Parameters.deeplink_source());
    TStoreOpenParameters result;
    switch (Parameters.open_type())
    {
    case pb::StoreOpenParameters::STORE_CATEGORY_DEEPLINK:
        result.openType = TStoreOpenParameters::OpenCategoryDeeplink;
        result.categoryDeeplink = categoryDeeplinkTable().toClient(Parameters.category_deeplink());
        break;
    case pb::StoreOpenParameters::STORE_CATEGORY_NAME_DEEPLINK:
        result = TStoreOpenParameters(source, QString::fromStdString(Parameters.category_and_filter().category_name()),
                                      QString::fromStdString(Parameters.category_and_filter().filter_tag()));
        break;
    case pb::StoreOpenParameters::STORE_OFFER_DEEPLINK:
        result.openType = TStoreOpenParameters::OpenOfferDeeplink;
        result.offerDeeplink = offerDeeplinkTable().toClient(Parameters.offer_deeplink());
        break;
    case pb::StoreOpenParameters::STORE_OFFERID_DEEPLINK:
        result = TStoreOpenParameters(source, static_cast<norva::store::TOfferID>(Parameters.offer_id()));
        break;
    case pb::StoreOpenParameters::STORE_OFFER_NAME_SEARCH_DEEPLINK:
        result = TStoreOpenParameters(QString::fromStdString(Parameters.offer_name()), source);
        break;
    default:
        // The main page, also for a kind this client does not know.
        break;
    }
    result.sortOrder = sortOrder;
    result.source = source;
    return result;
}

pb::StoreOpenParameters convertStoreOpenParametersToProtobuf(const TStoreOpenParameters& Parameters)
{
    pb::StoreOpenParameters result;
    const int openType = openTypeTable().toProtocol(Parameters.openType);
    result.set_open_type(static_cast<pb::StoreOpenParameters::OPEN_TYPE>(openType));
    result.set_sort_order(static_cast<pb::STORE_SORT_ORDER>(convertStoreSortOrderToProtobuf(Parameters.sortOrder)));
    result.set_deeplink_source(
        static_cast<pb::STORE_DEEPLINK_SOURCE>(convertStoreDeeplinkSourceToProtobuf(Parameters.source)));
    switch (openType)
    {
    case pb::StoreOpenParameters::STORE_CATEGORY_DEEPLINK:
        result.set_category_deeplink(
            static_cast<pb::STORE_CATEGORY_DEEPLINK>(categoryDeeplinkTable().toProtocol(Parameters.categoryDeeplink)));
        break;
    case pb::StoreOpenParameters::STORE_CATEGORY_NAME_DEEPLINK:
        result.mutable_category_and_filter()->set_category_name(Parameters.text.toStdString());
        result.mutable_category_and_filter()->set_filter_tag(Parameters.filterName.toStdString());
        break;
    case pb::StoreOpenParameters::STORE_OFFER_DEEPLINK:
        result.set_offer_deeplink(
            static_cast<pb::STORE_OFFER_DEEPLINK>(offerDeeplinkTable().toProtocol(Parameters.offerDeeplink)));
        break;
    case pb::StoreOpenParameters::STORE_OFFERID_DEEPLINK:
        result.set_offer_id(static_cast<uint32_t>(Parameters.offerId));
        break;
    case pb::StoreOpenParameters::STORE_OFFER_NAME_SEARCH_DEEPLINK:
        result.set_offer_name(Parameters.text.toStdString());
        break;
    default:
        break;
    }
    return result;
}

TOfferVisualisation convertStoreVisualisation(const pb::StoreVisualisation& Visualisation)
{
    TOfferVisualisation result;
    result.type = visualisationTypeTable().toClient(Visualisation.type());
    switch (Visualisation.type())
    {
    case pb::STORE_VISUALISATION_GRAPHIC:
        result.imageIdentifier = QString::fromStdString(Visualisation.image_identifier());
        break;
    case pb::STORE_VISUALISATION_MOUNT_APPEARANCE:
        result.appearanceTypeId = static_cast<uint16_t>(Visualisation.mount_type());
        break;
    case pb::STORE_VISUALISATION_OUTFIT_APPEARANCE:
        result.appearanceTypeId = static_cast<uint16_t>(Visualisation.outfit().outfit_type_id());
        setColors(result, Visualisation.outfit().colors());
        break;
    case pb::STORE_VISUALISATION_OBJECT_APPEARANCE:
        result.appearanceTypeId = static_cast<uint16_t>(Visualisation.object_type());
        break;
    case pb::STORE_VISUALISATION_BOTH_GENDER_OUTFIT:
    {
        const pb::BothGenderOutfits& outfits = Visualisation.both_gender_outfit();
        setColors(result, outfits.colors());
        result.maleAppearanceTypeId = static_cast<uint16_t>(outfits.male_outfit_type());
        result.femaleAppearanceTypeId = static_cast<uint16_t>(outfits.female_outfit_type());
        result.genderToShow = sexTable().toClient(outfits.sex_to_show());
        break;
    }
    default:
        break;
    }
    return result;
}

} // namespace norva::protocol
