// The outfit colour and preset value types, the appearance-instance descriptions and the object
// creator service: clamps, all-or-nothing JSON, change signals, and the QML registrations.
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/norvaobjectcreatorqmlservice.h"
#include "qmlcomponents/outfitcolorqmltypes.h"
#include "qmlcomponents/worldmapcoordinateqmltypes.h"
#include "shared/colorpalette.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{

using norva::qmlcomponents::TAppearanceInstanceInfoQmlType;
using norva::qmlcomponents::TNorvaObjectCreatorQmlService;
using norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
using norva::qmlcomponents::TOutfitAppearanceInstanceQmlType;
using norva::qmlcomponents::TOutfitColorQmlType;
using norva::qmlcomponents::TOutfitPresetQmlType;

QJsonObject json(const char* Text)
{
    return QJsonDocument::fromJson(QByteArray(Text)).object();
}

int indices(const TOutfitColorQmlType& Color, int Which)
{
    const int All[] = {Color.getHeadColorIndex(), Color.getTorsoColorIndex(), Color.getLegsColorIndex(),
                       Color.getDetailColorIndex()};
    return All[Which];
}

// A colour that no palette entry has: the palette is opaque.
const QColor OutsideThePalette = QColor(1, 2, 3, 4);

TEST(OutfitColorQmlType, IndexWritesKeepTheLowerEightBitsLimitedToThePalette)
{
    struct
    {
        int Before;
        int Written;
        int Stored;
        int Signals;
    } const Cases[] = {
        {0, 5, 5, 1},
        {0, 133, 133, 1},
        {0, 134, 133, 1},
        {0, 200, 133, 1},
        {0, 256, 0, 0},
        {0, 300, 44, 1},
        {0, -1, 133, 1},
        {5, 5, 5, 0},
        {5, 261, 5, 0},
        // The compared value is the written one, not the limited one: 200 differs from 133.
        {133, 200, 133, 1},
    };
    for (const auto& Case : Cases)
    {
        for (int Which = 0; Which < 4; ++Which)
        {
            TOutfitColorQmlType Color;
            void (TOutfitColorQmlType::*const Setters[])(int) = {
                &TOutfitColorQmlType::setHeadColorIndex, &TOutfitColorQmlType::setTorsoColorIndex,
                &TOutfitColorQmlType::setLegsColorIndex, &TOutfitColorQmlType::setDetailColorIndex};
            (Color.*Setters[Which])(Case.Before);
            QSignalSpy Changed(&Color, &TOutfitColorQmlType::colorChanged);
            (Color.*Setters[Which])(Case.Written);
            EXPECT_EQ(indices(Color, Which), Case.Stored) << Case.Before << " <- " << Case.Written;
            EXPECT_EQ(Changed.count(), Case.Signals) << Case.Before << " <- " << Case.Written;
        }
    }
}

TEST(OutfitColorQmlType, ColourWritesMapThroughThePalette)
{
    TOutfitColorQmlType Color;
    const QColor Palette77 = shared::outfitColorFromIndex(77);
    QSignalSpy Changed(&Color, &TOutfitColorQmlType::colorChanged);
    Color.setTorsoColor(Palette77);
    Color.setTorsoColor(Palette77);
    EXPECT_EQ(Color.getTorsoColorIndex(), 77);
    EXPECT_EQ(Color.getTorsoColor(), Palette77);
    EXPECT_EQ(Changed.count(), 1);

    // A colour outside the palette stores index 0, which reads back as that entry.
    Color.setTorsoColor(OutsideThePalette);
    EXPECT_EQ(Color.getTorsoColorIndex(), 0);
    EXPECT_EQ(Color.getTorsoColor(), shared::outfitColorFromIndex(0));
    EXPECT_EQ(Changed.count(), 2);
}

TEST(OutfitColorQmlType, JsonIsCheckedWholeBeforeAnyIndexIsTaken)
{
    const char* const Rejected[] = {
        R"({"head": 1.5, "torso": 2, "detail": 3, "legs": 4})",
        R"({"head": 1, "torso": 2, "detail": 3})",
        R"({"head": 1, "torso": "2", "detail": 3, "legs": 4})",
        R"({"head": 1, "torso": 2, "detail": 3, "legs": true})",
        R"({"head": 1, "torso": 2, "detail": null, "legs": 4})",
        R"({})",
    };
    for (const char* Text : Rejected)
    {
        TOutfitColorQmlType Color;
        Color.setHeadColorIndex(9);
        Color.setLegsColorIndex(8);
        QSignalSpy Changed(&Color, &TOutfitColorQmlType::colorChanged);
        EXPECT_FALSE(Color.canBeFilledFromJsonObject(json(Text))) << Text;
        Color.fromJsonObject(json(Text));
        EXPECT_EQ(Color.getHeadColorIndex(), 9) << Text;
        EXPECT_EQ(Color.getTorsoColorIndex(), 0) << Text;
        EXPECT_EQ(Color.getLegsColorIndex(), 8) << Text;
        EXPECT_EQ(Changed.count(), 0) << Text;
    }

    TOutfitColorQmlType Color;
    const QJsonObject Accepted = json(R"({"head": 300, "torso": 2.0, "detail": 140, "legs": 0, "extra": "x"})");
    EXPECT_TRUE(Color.canBeFilledFromJsonObject(Accepted));
    QSignalSpy Changed(&Color, &TOutfitColorQmlType::colorChanged);
    Color.fromJsonObject(Accepted);
    EXPECT_EQ(Color.getHeadColorIndex(), 44);
    EXPECT_EQ(Color.getTorsoColorIndex(), 2);
    EXPECT_EQ(Color.getDetailColorIndex(), 133);
    EXPECT_EQ(Color.getLegsColorIndex(), 0);
    // One signal per changed index; legs stayed 0.
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_EQ(Color.toJsonObject(), json(R"({"head": 44, "torso": 2, "detail": 133, "legs": 0})"));
}

TEST(OutfitColorQmlType, CopyFromSignalsEvenWithoutChange)
{
    TOutfitColorQmlType Source;
    Source.setLegsColorIndex(12);
    TOutfitColorQmlType Target;
    QSignalSpy Changed(&Target, &TOutfitColorQmlType::colorChanged);
    Target.copyFrom(nullptr);
    EXPECT_EQ(Changed.count(), 0);
    Target.copyFrom(&Source);
    Target.copyFrom(&Source);
    EXPECT_EQ(Target.getLegsColorIndex(), 12);
    EXPECT_EQ(Changed.count(), 2);
}

const char* const ValidPreset = R"({
    "name": "Harbour",
    "outfit": {"id": 70000, "firstAddOn": true, "secondAddOn": false,
               "color": {"head": 1, "torso": 2, "detail": 3, "legs": 4}},
    "mount": {"id": 12, "color": {"head": 5, "torso": 6, "detail": 7, "legs": 200}},
    "summon": {"id": -1}
})";

TEST(OutfitPresetQmlType, AValidFormIsTakenOverWithIdsCutToSixteenBits)
{
    TOutfitPresetQmlType Preset;
    ASSERT_TRUE(Preset.canBeFilledFromJsonObject(json(ValidPreset)));
    QSignalSpy PresetChanged(&Preset, &TOutfitPresetQmlType::presetChanged);
    QSignalSpy OutfitColorChanged(Preset.getOutfitColor(), &TOutfitColorQmlType::colorChanged);
    Preset.fromJsonObject(json(ValidPreset));
    EXPECT_EQ(Preset.getName(), QStringLiteral("Harbour"));
    EXPECT_EQ(Preset.getOutfitID(), 4464);
    EXPECT_TRUE(Preset.getOutfitFirstAddOn());
    EXPECT_FALSE(Preset.getOutfitSecondAddOn());
    EXPECT_EQ(Preset.getOutfitColor()->getDetailColorIndex(), 3);
    EXPECT_EQ(Preset.getMountID(), 12);
    EXPECT_EQ(Preset.getMountColor()->getLegsColorIndex(), 133);
    EXPECT_EQ(Preset.getSummonID(), 65535);
    EXPECT_EQ(PresetChanged.count(), 0);
    EXPECT_EQ(OutfitColorChanged.count(), 4);

    // Written and read back, a fresh preset takes the same values without presetChanged.
    TOutfitPresetQmlType Copy;
    QSignalSpy CopyChanged(&Copy, &TOutfitPresetQmlType::presetChanged);
    Copy.fromJsonObject(Preset.toJsonObject());
    EXPECT_EQ(Copy.toJsonObject(), Preset.toJsonObject());
    EXPECT_EQ(CopyChanged.count(), 0);
}

TEST(OutfitPresetQmlType, AnyFaultInTheFormChangesNothing)
{
    struct
    {
        const char* What;
        const char* Key;
        QJsonValue Value;
    } const Faults[] = {
        {"name not a string", "name", QJsonValue(5)},
        {"outfit missing", "outfit", QJsonValue(QJsonValue::Undefined)},
        {"outfit id not integral", "outfit", json(R"({"id": 1.25, "firstAddOn": true, "secondAddOn": false,
                                                  "color": {"head": 1, "torso": 2, "detail": 3, "legs": 4}})")},
        {"outfit addon not a bool", "outfit", json(R"({"id": 1, "firstAddOn": 1, "secondAddOn": false,
                                                    "color": {"head": 1, "torso": 2, "detail": 3, "legs": 4}})")},
        {"outfit colour incomplete", "outfit", json(R"({"id": 1, "firstAddOn": true, "secondAddOn": false,
                                                     "color": {"head": 1, "torso": 2, "detail": 3}})")},
        {"mount colour not an object", "mount", json(R"({"id": 1, "color": 5})")},
        {"mount id missing", "mount", json(R"({"color": {"head": 1, "torso": 2, "detail": 3, "legs": 4}})")},
        {"summon without id", "summon", json(R"({})")},
        {"summon not an object", "summon", QJsonValue(3)},
    };
    for (const auto& Fault : Faults)
    {
        QJsonObject Form = json(ValidPreset);
        if (Fault.Value.isUndefined())
        {
            Form.remove(QLatin1String(Fault.Key));
        }
        else
        {
            Form.insert(QLatin1String(Fault.Key), Fault.Value);
        }
        TOutfitPresetQmlType Preset;
        Preset.setName(QStringLiteral("kept"));
        const QJsonObject Before = Preset.toJsonObject();
        QSignalSpy OutfitColorChanged(Preset.getOutfitColor(), &TOutfitColorQmlType::colorChanged);
        EXPECT_FALSE(Preset.canBeFilledFromJsonObject(Form)) << Fault.What;
        Preset.fromJsonObject(Form);
        EXPECT_EQ(Preset.toJsonObject(), Before) << Fault.What;
        EXPECT_EQ(OutfitColorChanged.count(), 0) << Fault.What;
    }
}

TEST(OutfitPresetQmlType, SettersAndCopyFromSignals)
{
    TOutfitPresetQmlType Preset;
    QSignalSpy Changed(&Preset, &TOutfitPresetQmlType::presetChanged);
    Preset.setMountID(65536 + 3);
    Preset.setMountID(3);
    EXPECT_EQ(Preset.getMountID(), 3);
    EXPECT_EQ(Changed.count(), 1);
    // A colour change is the colour's signal, not the preset's.
    Preset.getMountColor()->setHeadColorIndex(4);
    EXPECT_EQ(Changed.count(), 1);

    TOutfitPresetQmlType Target;
    QSignalSpy TargetChanged(&Target, &TOutfitPresetQmlType::presetChanged);
    Target.copyFrom(nullptr);
    EXPECT_EQ(TargetChanged.count(), 0);
    Target.copyFrom(&Preset);
    Target.copyFrom(&Preset);
    EXPECT_EQ(Target.toJsonObject(), Preset.toJsonObject());
    EXPECT_EQ(TargetChanged.count(), 2);
}

TEST(NorvaObjectCreatorQmlService, OutfitColoursAreClampedAndOwnedByJavaScript)
{
    TNorvaObjectCreatorQmlService Service;
    struct
    {
        std::unique_ptr<TOutfitColorQmlType> pColor;
        int Expected[4];
    } Cases[] = {
        {std::unique_ptr<TOutfitColorQmlType>(Service.createOutfitColor(300)), {44, 0, 0, 0}},
        {std::unique_ptr<TOutfitColorQmlType>(Service.createOutfitColor(140, 0, 0, 0)), {133, 0, 0, 0}},
        {std::unique_ptr<TOutfitColorQmlType>(Service.createOutfitColor(1, 2, 3)), {1, 2, 3, 0}},
        {std::unique_ptr<TOutfitColorQmlType>(Service.createOutfitColor(1, 2, 3, 4)), {1, 2, 3, 4}},
        {std::unique_ptr<TOutfitColorQmlType>(Service.createOutfitColor()), {0, 0, 0, 0}},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Case.pColor->parent(), nullptr);
        EXPECT_EQ(QQmlEngine::objectOwnership(Case.pColor.get()), QQmlEngine::JavaScriptOwnership);
        for (int Which = 0; Which < 4; ++Which)
        {
            EXPECT_EQ(indices(*Case.pColor, Which), Case.Expected[Which]) << Which;
        }
    }
    std::unique_ptr<TOutfitPresetQmlType> pPreset(Service.outfitPreset());
    EXPECT_EQ(QQmlEngine::objectOwnership(pPreset.get()), QQmlEngine::JavaScriptOwnership);
    EXPECT_EQ(pPreset->getOutfitColor()->parent(), pPreset.get());
}

TEST(AppearanceInstanceInfoQmlType, SizeFieldsAndZoomFactor)
{
    TObjectAppearanceInstanceInfoQmlType Info;
    EXPECT_EQ(Info.getSpriteSize(), QSize(-1, -1));
    EXPECT_TRUE(Info.getBoundingRect().isNull());
    EXPECT_EQ(Info.getCalculatedScaleFactorForZoom(), 0.0f);

    QSignalSpy SizeChanged(&Info, &TAppearanceInstanceInfoQmlType::spriteSizeChanged);
    Info.updateSpriteSize(QSize(32, 32));
    Info.updateBoundingRect(QRect(8, 12, 16, 8));
    Info.updateBoundingRect(QRect(8, 12, 16, 8));
    EXPECT_EQ(SizeChanged.count(), 2);
    EXPECT_FLOAT_EQ(Info.getCalculatedScaleFactorForZoom(), 2.0f);
}

TEST(AppearanceInstanceInfoQmlType, ObjectPropertiesSignalARefreshAndOutfitOnesDoNot)
{
    TObjectAppearanceInstanceInfoQmlType Object;
    QSignalSpy Refresh(&Object, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged);
    QSignalSpy Property(&Object, &TObjectAppearanceInstanceInfoQmlType::propertyChanged);
    Object.setLiquidType(TObjectAppearanceInstanceInfoQmlType::MANAFLUID);
    Object.setLiquidType(TObjectAppearanceInstanceInfoQmlType::MANAFLUID);
    Object.setCumulativeCount(7);
    Object.setHookDirection(TObjectAppearanceInstanceInfoQmlType::EAST);
    Object.setTypeID(5);
    EXPECT_EQ(Refresh.count(), 3);
    EXPECT_EQ(Property.count(), 3);

    TOutfitAppearanceInstanceQmlType Outfit;
    QSignalSpy OutfitRefresh(&Outfit, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged);
    QSignalSpy Configuration(&Outfit, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
    EXPECT_EQ(Outfit.getLookDirection(), TOutfitAppearanceInstanceQmlType::SOUTH);
    EXPECT_EQ(Outfit.getMovementSpeedInMillisecondsPerField(), 1000);
    Outfit.setHeadColor(shared::outfitColorFromIndex(20));
    Outfit.setHeadColor(shared::outfitColorFromIndex(20));
    EXPECT_EQ(Outfit.getHeadColorIndex(), 20);
    Outfit.setHeadColor(OutsideThePalette);
    EXPECT_EQ(Outfit.getHeadColorIndex(), 0);
    EXPECT_EQ(Configuration.count(), 2);
    EXPECT_EQ(OutfitRefresh.count(), 0);
}

TEST(AppearanceInstanceInfoQmlType, StaticReadersOfAnEmptyInstance)
{
    const std::shared_ptr<norva::appearances::TAppearanceInstance> None;
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(None), 1);
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlUpgradeTier(None), 0);
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(None),
              TObjectAppearanceInstanceInfoQmlType::EMPTY);
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(None),
              TObjectAppearanceInstanceInfoQmlType::NONE);
    EXPECT_EQ(TAppearanceInstanceInfoQmlType::getQmlTypeID(None), 0);
    // Black, not the palette's first entry.
    EXPECT_EQ(TOutfitAppearanceInstanceQmlType::getQmlHeadColor(None), QColor(Qt::black));
    EXPECT_FALSE(TOutfitAppearanceInstanceQmlType::getQmlFirstAddOn(None));
}

TEST(AppearanceRendererQmlTypes, TheDescriptionBaseIsUncreatableWithItsReason)
{
    norva::qmlcomponents::registerAppearanceRendererQmlTypes();
    QQmlEngine Engine;
    QQmlComponent Base(&Engine);
    Base.setData("import com.orlwick.qmlcomponents 1.0\nAppearanceInstance {}\n", QUrl());
    ASSERT_TRUE(Base.isError());
    EXPECT_TRUE(Base.errorString().contains(QStringLiteral("can not instantiate AppearanceInstance in qml")))
        << Base.errorString().toStdString();

    QQmlComponent Values(&Engine);
    Values.setData("import QtQml 2.12\nimport com.orlwick.qmlcomponents 1.0\n"
                   "QtObject {\n"
                   "  property var color: NorvaObjects.createOutfitColor(300, 140)\n"
                   "  property int liquid: ObjectAppearanceInstance.MANAFLUID\n"
                   "  property int look: OutfitAppearanceInstance.WEST\n"
                   "  property var preset: OutfitPreset { name: \"p\" }\n"
                   "}\n",
                   QUrl());
    std::unique_ptr<QObject> pValues(Values.create());
    ASSERT_NE(pValues, nullptr) << Values.errorString().toStdString();
    auto* pColor = qvariant_cast<TOutfitColorQmlType*>(pValues->property("color"));
    ASSERT_NE(pColor, nullptr);
    EXPECT_EQ(pColor->getHeadColorIndex(), 44);
    EXPECT_EQ(pColor->getTorsoColorIndex(), 133);
    EXPECT_EQ(pValues->property("liquid").toInt(), 10);
    EXPECT_EQ(pValues->property("look").toInt(), 3);
}

// Every overload of the coordinate creators from QML: missing values are 0, and each object is
// new, without a parent and owned by the JavaScript engine.
TEST(NorvaObjectCreatorQmlService, CreatesCoordinatesFromQmlWithMissingValuesZero)
{
    norva::qmlcomponents::registerAppearanceRendererQmlTypes();
    QQmlEngine Engine;
    QQmlComponent Component(&Engine);
    Component.setData("import QtQml 2.12\nimport com.orlwick.qmlcomponents 1.0\n"
                      "QtObject {\n"
                      "  property var c3: NorvaObjects.worldMapCoordinate(1000, -2, 7)\n"
                      "  property var c2: NorvaObjects.worldMapCoordinate(1000, -2)\n"
                      "  property var c1: NorvaObjects.worldMapCoordinate(1000)\n"
                      "  property var c0: NorvaObjects.worldMapCoordinate()\n"
                      "  property var s3: NorvaObjects.worldMapSubfieldCoordinate(33, 65, 12)\n"
                      "  property var s2: NorvaObjects.worldMapSubfieldCoordinate(33, 65)\n"
                      "  property var s1: NorvaObjects.worldMapSubfieldCoordinate(33)\n"
                      "  property var s0: NorvaObjects.worldMapSubfieldCoordinate()\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> pValues(Component.create());
    ASSERT_NE(pValues, nullptr) << Component.errorString().toStdString();

    struct TCase
    {
        const char* Property;
        bool Subfield;
        int X, Y, Z;
    };
    const TCase Cases[] = {
        {"c3", false, 1000, -2, 7}, {"c2", false, 1000, -2, 0}, {"c1", false, 1000, 0, 0}, {"c0", false, 0, 0, 0},
        {"s3", true, 33, 65, 12},   {"s2", true, 33, 65, 0},    {"s1", true, 33, 0, 0},    {"s0", true, 0, 0, 0},
    };
    std::set<QObject*> Seen;
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Property);
        QObject* pObject = qvariant_cast<QObject*>(pValues->property(Case.Property));
        ASSERT_NE(pObject, nullptr);
        EXPECT_TRUE(Seen.insert(pObject).second);
        EXPECT_EQ(pObject->parent(), nullptr);
        EXPECT_EQ(QQmlEngine::objectOwnership(pObject), QQmlEngine::JavaScriptOwnership);
        if (Case.Subfield)
        {
            auto* pCoordinate = qobject_cast<norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType*>(pObject);
            ASSERT_NE(pCoordinate, nullptr);
            EXPECT_EQ(pCoordinate->getSubfieldX(), Case.X);
            EXPECT_EQ(pCoordinate->getSubfieldY(), Case.Y);
            EXPECT_EQ(pCoordinate->getZ(), Case.Z);
        }
        else
        {
            auto* pCoordinate = qobject_cast<norva::qmlcomponents::TWorldMapCoordinateQmlType*>(pObject);
            ASSERT_NE(pCoordinate, nullptr);
            EXPECT_EQ(pCoordinate->getX(), Case.X);
            EXPECT_EQ(pCoordinate->getY(), Case.Y);
            EXPECT_EQ(pCoordinate->getZ(), Case.Z);
        }
    }
}

} // namespace
