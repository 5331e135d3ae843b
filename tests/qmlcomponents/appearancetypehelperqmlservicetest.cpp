// The appearance type look-ups, on a real appearances manager filled from a generated asset and
// called from QML through the root-context property.
#include "qmlcomponents/appearancetypehelperqmlservice.h"
#include "appearances/appearancesmanager.h"
#include "protobuf/assets/appearances.pb.h"
#include "sprites/spritesheetsmetadatamanager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::qmlcomponents::TAppearanceTypeHelperQmlService;

void addType(google::protobuf::RepeatedPtrField<norva::protobuf::appearances::Appearance>* pList, std::uint32_t Id,
             const char* Name, const char* Description = "")
{
    norva::protobuf::appearances::Appearance* pAppearance = pList->Add();
    pAppearance->set_id(Id);
    pAppearance->set_name(Name);
    pAppearance->set_description(Description);
    norva::protobuf::appearances::FrameGroup* pGroup = pAppearance->add_frame_group();
    pGroup->set_fixed_frame_group(norva::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL);
    auto* pInfo = pGroup->mutable_sprite_info();
    pInfo->set_pattern_width(1);
    pInfo->set_pattern_height(1);
    pInfo->set_pattern_depth(1);
    pInfo->set_layers(1);
    pInfo->add_sprite_id(1);
}

std::shared_ptr<norva::appearances::TAppearancesManager> makeManager()
{
    norva::protobuf::appearances::Appearances Message;
    addType(Message.mutable_object(), 100, "golden magic sword", "It shines.");
    addType(Message.mutable_object(), 3000, "Torch");
    // Two objects with one name: the smaller id wins; outfits and effects are never found.
    addType(Message.mutable_object(), 3001, "torch");
    addType(Message.mutable_outfit(), 5, "shield");
    addType(Message.mutable_effect(), 13, "spark");
    addType(Message.mutable_object(), 200, "Shield", "");

    auto pMetadata = std::make_shared<norva::sprites::TSpritesheetsMetadataManager>();
    pMetadata->addSpritesheet("small.lzma", 1, 144, 0);
    auto pManager = std::make_shared<norva::appearances::TAppearancesManager>();
    const std::string Bytes = Message.SerializeAsString();
    pManager->parseAppearances(QByteArray(Bytes.data(), int(Bytes.size())), pMetadata);
    pManager->finalizeAppearances(pMetadata.get());
    return pManager;
}

TEST(AppearanceTypeHelperQmlService, NamesAndDescriptionsOfObjectTypes)
{
    TAppearanceTypeHelperQmlService Service(makeManager());
    EXPECT_EQ(Service.getObjectAppearanceTypeNameForID(100), QStringLiteral("Golden Magic Sword"));
    EXPECT_EQ(Service.getObjectAppearanceTypeNameForID(65536 + 100), QStringLiteral("Golden Magic Sword"));
    EXPECT_EQ(Service.getObjectAppearanceTypeDescriptionForID(100), QStringLiteral("It shines."));
    EXPECT_EQ(Service.getObjectAppearanceTypeDescriptionForID(-65536 + 100), QStringLiteral("It shines."));

    // Missing objects, and ids that exist only as other kinds, answer empty texts.
    for (const int Missing : {0, 101, 5, 13, 65535})
    {
        EXPECT_TRUE(Service.getObjectAppearanceTypeNameForID(Missing).isEmpty()) << Missing;
        EXPECT_FALSE(Service.getObjectAppearanceTypeNameForID(Missing).isNull()) << Missing;
        EXPECT_TRUE(Service.getObjectAppearanceTypeDescriptionForID(Missing).isEmpty()) << Missing;
    }
}

TEST(AppearanceTypeHelperQmlService, IdByNameIgnoresCaseAndFindsOnlyObjects)
{
    TAppearanceTypeHelperQmlService Service(makeManager());
    const std::pair<QString, int> Cases[] = {
        {"golden magic sword", 100},
        {"GOLDEN Magic sWord", 100},
        {"torch", 3000},
        {"TORCH", 3000},
        {"shield", 200},
        {"spark", 0},
        {"golden", 0},
        {"", 0},
    };
    for (const auto& [Name, Id] : Cases)
    {
        EXPECT_EQ(Service.getObjectAppearanceTypeIDByName(Name), Id) << Name.toStdString();
    }
}

TEST(AppearanceTypeHelperQmlService, QmlCallsTheServiceThroughTheRootContext)
{
    QQmlEngine Engine;
    auto* pService = new TAppearanceTypeHelperQmlService(makeManager(), &Engine);
    Engine.rootContext()->setContextProperty(QStringLiteral("AppearanceTypeHelper"), pService);
    QQmlComponent Component(&Engine);
    Component.setData("import QtQuick 2.5\n"
                      "QtObject {\n"
                      "    property string name: AppearanceTypeHelper.getObjectAppearanceTypeNameForID(100)\n"
                      "    property string missing: AppearanceTypeHelper.getObjectAppearanceTypeDescriptionForID(7)\n"
                      "    property int id: AppearanceTypeHelper.getObjectAppearanceTypeIDByName(\"Torch\")\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> pObject(Component.create());
    ASSERT_TRUE(pObject) << Component.errorString().toStdString();
    EXPECT_EQ(pObject->property("name").toString(), QStringLiteral("Golden Magic Sword"));
    EXPECT_EQ(pObject->property("missing").toString(), QString());
    EXPECT_EQ(pObject->property("id").toInt(), 3000);
}

} // namespace
