// The store's open parameters and offer pictures between the protocol's records and the store's
// own values.
#include "protocol/storeconverters.h"

#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/storerecords.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace norva::store
{
// Readable failures.
void PrintTo(const TStoreOpenParameters& Parameters, std::ostream* Stream)
{
    *Stream << "{" << Parameters.openType << ", " << Parameters.categoryDeeplink << ", \""
            << Parameters.text.toStdString() << "\", \"" << Parameters.filterName.toStdString() << "\", "
            << Parameters.offerDeeplink << ", " << Parameters.offerId << ", " << Parameters.sortOrder << ", "
            << Parameters.source << "}";
}
} // namespace norva::store

namespace norva::test
{
namespace
{

namespace proto = norva::protobuf::protocol;
using norva::store::TOfferVisualisation;
using norva::store::TStoreOpenParameters;
using namespace norva::protocol;

std::string errorOf(const std::function<void()>& Call)
{
    try
    {
        Call();
    }
    catch (const std::runtime_error& Error)
    {
        return Error.what();
    }
    catch (...)
    {
        return "another exception";
    }
    return "no exception";
}

TStoreOpenParameters withOrderAndSource(TStoreOpenParameters Parameters, int32_t SortOrder, int32_t Source)
{
    Parameters.sortOrder = SortOrder;
    Parameters.source = Source;
    return Parameters;
}

TStoreOpenParameters categoryDeeplink(int32_t Category)
{
    TStoreOpenParameters parameters;
    parameters.openType = TStoreOpenParameters::OpenCategoryDeeplink;
    parameters.categoryDeeplink = Category;
    return parameters;
}

TStoreOpenParameters offerDeeplink(int32_t Offer)
{
    TStoreOpenParameters parameters;
    parameters.openType = TStoreOpenParameters::OpenOfferDeeplink;
    parameters.offerDeeplink = Offer;
    return parameters;
}

TEST(StoreConverters, OpenParametersOfEveryKindSurviveTheRoundTrip)
{
    struct TCase
    {
        const char* name;
        TStoreOpenParameters parameters;
        proto::StoreOpenParameters::ParameterCase member;
    };
    const TCase cases[] = {
        {"main page", TStoreOpenParameters(), proto::StoreOpenParameters::PARAMETER_NOT_SET},
        {"main page, sorted, from the store button", withOrderAndSource(TStoreOpenParameters(), 3, 3),
         proto::StoreOpenParameters::PARAMETER_NOT_SET},
        {"first category", categoryDeeplink(0), proto::StoreOpenParameters::kCategoryDeeplink},
        {"last category", withOrderAndSource(categoryDeeplink(7), 1, 2), proto::StoreOpenParameters::kCategoryDeeplink},
        {"category by name",
         TStoreOpenParameters(1,
                              QString::fromUtf8("B\xC3\xBC"
                                                "cher"),
                              "Runes"),
         proto::StoreOpenParameters::kCategoryAndFilter},
        {"category by name without filter", TStoreOpenParameters(0, "Mounts", ""),
         proto::StoreOpenParameters::kCategoryAndFilter},
        {"first offer", offerDeeplink(0), proto::StoreOpenParameters::kOfferDeeplink},
        {"last offer", withOrderAndSource(offerDeeplink(15), 2, 1), proto::StoreOpenParameters::kOfferDeeplink},
        {"offer id", TStoreOpenParameters(2, 123456), proto::StoreOpenParameters::kOfferId},
        {"largest offer id", TStoreOpenParameters(0, 0x7FFFFFFF), proto::StoreOpenParameters::kOfferId},
        {"negative offer id", TStoreOpenParameters(0, -2), proto::StoreOpenParameters::kOfferId},
        {"name search", TStoreOpenParameters(QString::fromUtf8("\xC3\x84pfel"), 1),
         proto::StoreOpenParameters::kOfferName},
        {"empty name search", withOrderAndSource(TStoreOpenParameters(QString(), 3), 2, 3),
         proto::StoreOpenParameters::kOfferName},
    };
    for (const TCase& testCase : cases)
    {
        const proto::StoreOpenParameters message = convertStoreOpenParametersToProtobuf(testCase.parameters);
        EXPECT_EQ(static_cast<int>(message.open_type()), testCase.parameters.openType) << testCase.name;
        EXPECT_EQ(static_cast<int>(message.sort_order()), testCase.parameters.sortOrder) << testCase.name;
        EXPECT_EQ(static_cast<int>(message.deeplink_source()), testCase.parameters.source) << testCase.name;
        EXPECT_EQ(message.parameter_case(), testCase.member) << testCase.name;
        EXPECT_EQ(convertStoreOpenParameters(message), testCase.parameters) << testCase.name;

        // And from the wire's side: the message read back is the message sent.
        const proto::StoreOpenParameters again =
            convertStoreOpenParametersToProtobuf(convertStoreOpenParameters(message));
        EXPECT_EQ(again.SerializeAsString(), message.SerializeAsString()) << testCase.name;
    }
}

TEST(StoreConverters, OpenParametersTakeTheMemberTheirKindNames)
{
    proto::StoreOpenParameters byName;
    byName.set_open_type(proto::StoreOpenParameters::STORE_CATEGORY_NAME_DEEPLINK);
    byName.mutable_category_and_filter()->set_category_name("Potions");
    byName.mutable_category_and_filter()->set_filter_tag("Mana");
    byName.set_sort_order(proto::STORE_SORT_ORDER_NAME);
    byName.set_deeplink_source(proto::STORE_DEEPLINK_SOURCE_FEATUREDOFFER);
    const TStoreOpenParameters expectedByName = withOrderAndSource(TStoreOpenParameters(2, "Potions", "Mana"), 2, 2);
    EXPECT_EQ(convertStoreOpenParameters(byName), expectedByName);

    // A member the oneof does not hold reads as 0 or empty.
    proto::StoreOpenParameters categoryWithOfferId;
    categoryWithOfferId.set_open_type(proto::StoreOpenParameters::STORE_CATEGORY_DEEPLINK);
    categoryWithOfferId.set_offer_id(9);
    EXPECT_EQ(convertStoreOpenParameters(categoryWithOfferId), categoryDeeplink(0));

    proto::StoreOpenParameters nameWithOfferId;
    nameWithOfferId.set_open_type(proto::StoreOpenParameters::STORE_CATEGORY_NAME_DEEPLINK);
    nameWithOfferId.set_offer_id(9);
    EXPECT_EQ(convertStoreOpenParameters(nameWithOfferId), TStoreOpenParameters(0, "", ""));

    proto::StoreOpenParameters offerIdWithName;
    offerIdWithName.set_open_type(proto::StoreOpenParameters::STORE_OFFERID_DEEPLINK);
    offerIdWithName.set_offer_name("x");
    EXPECT_EQ(convertStoreOpenParameters(offerIdWithName), TStoreOpenParameters(0, 0));

    // The main page and a kind this client does not know ignore any member but keep order and source.
    for (int kind : {0, 6, 200})
    {
        proto::StoreOpenParameters message;
        message.set_open_type(static_cast<proto::StoreOpenParameters::OPEN_TYPE>(kind));
        message.set_offer_name("x");
        message.set_sort_order(proto::STORE_SORT_ORDER_POPULARITY);
        message.set_deeplink_source(proto::STORE_DEEPLINK_SOURCE_STORE);
        EXPECT_EQ(convertStoreOpenParameters(message), withOrderAndSource(TStoreOpenParameters(), 1, 1)) << kind;
    }

    // A client kind that names no member leaves the oneof empty whatever else is set.
    TStoreOpenParameters mainPage;
    mainPage.text = "ignored";
    mainPage.offerId = 4;
    EXPECT_EQ(convertStoreOpenParametersToProtobuf(mainPage).parameter_case(),
              proto::StoreOpenParameters::PARAMETER_NOT_SET);
}

TEST(StoreConverters, OpenParametersWithoutCounterpartAreRefused)
{
    struct TCase
    {
        const char* name;
        std::function<void(proto::StoreOpenParameters&)> change;
    };
    const TCase fromProtocol[] = {
        {"category deep link 8",
         [](proto::StoreOpenParameters& M)
         {
             M.set_open_type(proto::StoreOpenParameters::STORE_CATEGORY_DEEPLINK);
             M.set_category_deeplink(static_cast<proto::STORE_CATEGORY_DEEPLINK>(8));
         }},
        {"offer deep link 16",
         [](proto::StoreOpenParameters& M)
         {
             M.set_open_type(proto::StoreOpenParameters::STORE_OFFER_DEEPLINK);
             M.set_offer_deeplink(static_cast<proto::STORE_OFFER_DEEPLINK>(16));
         }},
        {"sort order 4",
         [](proto::StoreOpenParameters& M) { M.set_sort_order(static_cast<proto::STORE_SORT_ORDER>(4)); }},
        {"deep-link source 4",
         [](proto::StoreOpenParameters& M) { M.set_deeplink_source(static_cast<proto::STORE_DEEPLINK_SOURCE>(4)); }},
    };
    for (const TCase& testCase : fromProtocol)
    {
        proto::StoreOpenParameters message;
        testCase.change(message);
        EXPECT_EQ(errorOf([&] { convertStoreOpenParameters(message); }), "unhandled enum value") << testCase.name;
    }

    struct TClientCase
    {
        const char* name;
        TStoreOpenParameters parameters;
    };
    TStoreOpenParameters openType6;
    openType6.openType = 6;
    TStoreOpenParameters openTypeMinus1;
    openTypeMinus1.openType = -1;
    const TClientCase fromClient[] = {
        {"open type 6", openType6},
        {"open type -1", openTypeMinus1},
        {"unset category deep link", categoryDeeplink(-1)},
        {"category deep link 8", categoryDeeplink(8)},
        {"unset offer deep link", offerDeeplink(-1)},
        {"offer deep link 16", offerDeeplink(16)},
        {"sort order 4", withOrderAndSource(TStoreOpenParameters(), 4, 0)},
        {"source 4", withOrderAndSource(TStoreOpenParameters(), 0, 4)},
        {"source -1", withOrderAndSource(TStoreOpenParameters(0, 5), 0, -1)},
    };
    for (const TClientCase& testCase : fromClient)
    {
        EXPECT_EQ(errorOf([&] { convertStoreOpenParametersToProtobuf(testCase.parameters); }), "unhandled enum value")
            << testCase.name;
    }
}

void setColors(proto::OutfitColor* Colors)
{
    Colors->set_head(1);
    Colors->set_torso(2);
    Colors->set_legs(3);
    Colors->set_detail(132);
}

TOfferVisualisation outfitPicture(int32_t Type)
{
    TOfferVisualisation picture;
    picture.type = Type;
    picture.headColor = 1;
    picture.torsoColor = 2;
    picture.legsColor = 3;
    picture.detailColor = 132;
    picture.addon1 = true;
    picture.addon2 = true;
    return picture;
}

TEST(StoreConverters, VisualisationOfEveryKind)
{
    struct TCase
    {
        const char* name;
        std::function<void(proto::StoreVisualisation&)> build;
        TOfferVisualisation expected;
    };
    TOfferVisualisation image;
    image.imageIdentifier = "offer_banner.png";
    TOfferVisualisation mount;
    mount.type = TOfferVisualisation::TypeMount;
    mount.appearanceTypeId = 0xFFFF;
    TOfferVisualisation object;
    object.type = TOfferVisualisation::TypeObject;
    object.appearanceTypeId = 3031;
    TOfferVisualisation outfit = outfitPicture(TOfferVisualisation::TypeOutfit);
    outfit.appearanceTypeId = 128;
    TOfferVisualisation female = outfitPicture(TOfferVisualisation::TypeBothGenderOutfits);
    female.maleAppearanceTypeId = 128;
    female.femaleAppearanceTypeId = 136;
    female.genderToShow = TOfferVisualisation::GenderFemale;
    TOfferVisualisation unsetGender = outfitPicture(TOfferVisualisation::TypeBothGenderOutfits);
    unsetGender.genderToShow = TOfferVisualisation::GenderMale;
    TOfferVisualisation mountWithoutMember;
    mountWithoutMember.type = TOfferVisualisation::TypeMount;

    const TCase cases[] = {
        {"image",
         [](proto::StoreVisualisation& V)
         {
             V.set_type(proto::STORE_VISUALISATION_GRAPHIC);
             V.set_image_identifier("offer_banner.png");
         },
         image},
        {"image without member",
         [](proto::StoreVisualisation& V)
         {
             V.set_type(proto::STORE_VISUALISATION_GRAPHIC);
             V.set_mount_type(5);
         },
         TOfferVisualisation()},
        {"mount",
         [](proto::StoreVisualisation& V)
         {
             V.set_type(proto::STORE_VISUALISATION_MOUNT_APPEARANCE);
             V.set_mount_type(0xFFFF);
         },
         mount},
        {"mount without member",
         [](proto::StoreVisualisation& V)
         {
             V.set_type(proto::STORE_VISUALISATION_MOUNT_APPEARANCE);
             V.set_object_type(5);
         },
         mountWithoutMember},
        {"outfit",
         [](proto::StoreVisualisation& V)
         {
             V.set_type(proto::STORE_VISUALISATION_OUTFIT_APPEARANCE);
             V.mutable_outfit()->set_outfit_type_id(128);
             setColors(V.mutable_outfit()->mutable_colors());
         },
         outfit},
        {"object",
         [](proto::StoreVisualisation& V)
         {
             V.set_type(proto::STORE_VISUALISATION_OBJECT_APPEARANCE);
             V.set_object_type(3031);
         },
         object},
        {"both genders, female shown",
         [](proto::StoreVisualisation& V)
         {
             V.set_type(proto::STORE_VISUALISATION_BOTH_GENDER_OUTFIT);
             proto::BothGenderOutfits* outfits = V.mutable_both_gender_outfit();
             outfits->set_sex_to_show(proto::CREATURE_SEX_FEMALE);
             outfits->set_male_outfit_type(128);
             outfits->set_female_outfit_type(136);
             setColors(outfits->mutable_colors());
         },
         female},
        {"both genders, nothing said about the shown one",
         [](proto::StoreVisualisation& V)
         {
             V.set_type(proto::STORE_VISUALISATION_BOTH_GENDER_OUTFIT);
             setColors(V.mutable_both_gender_outfit()->mutable_colors());
         },
         unsetGender},
    };
    for (const TCase& testCase : cases)
    {
        proto::StoreVisualisation message;
        testCase.build(message);
        EXPECT_TRUE(convertStoreVisualisation(message) == testCase.expected) << testCase.name;
    }
}

TEST(StoreConverters, VisualisationWithoutCounterpartIsRefused)
{
    for (int type : {5, 255})
    {
        proto::StoreVisualisation message;
        message.set_type(static_cast<proto::STORE_VISUALISATION>(type));
        EXPECT_EQ(errorOf([&] { convertStoreVisualisation(message); }), "unhandled enum value") << type;
    }
    for (int sex : {0, 3})
    {
        proto::StoreVisualisation message;
        message.set_type(proto::STORE_VISUALISATION_BOTH_GENDER_OUTFIT);
        message.mutable_both_gender_outfit()->set_sex_to_show(static_cast<proto::CREATURE_SEX>(sex));
        EXPECT_EQ(errorOf([&] { convertStoreVisualisation(message); }), "unhandled enum value") << sex;
    }
}

} // namespace
} // namespace norva::test
