// The style singleton as a QML file of the client sees it through the components module.
#include "qmlcomponents/qmllibraryqmltypes.h"

#include <QColor>
#include <QFont>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace
{

class StyleSingletonTest : public testing::Test
{
protected:
    StyleSingletonTest()
    {
        QQmlComponent Component(&m_Engine);
        Component.setData(
            "import QtQuick 2.5\n"
            "import Norva.Components 1.0\n"
            "QtObject {\n"
            "    function read(Name) { return NorvaStyle[Name] }\n"
            "    function textColor(Role) { return NorvaStyle.textColors[Role] }\n"
            "    function thousands(Value) {\n"
            "        return NorvaStyle.formatNumberWith3DecimalPlacesAndNorvaThousandsUnits(Value) }\n"
            "    function threshold(Value) { return NorvaStyle.getThresholdForHealthPercent(Value) }\n"
            "    function fixed(Value, Precision) {\n"
            "        return NorvaStyle.formatNumberWithFixedDecimalPlaces(Value, Precision) }\n"
            "    function fixedWithoutPrecision(Value) {\n"
            "        return NorvaStyle.formatNumberWithFixedDecimalPlaces(Value) }\n"
            "    function nonAscii(Text) { return Text.replace(NorvaStyle.regExpSingleNonASCIIChar, '?') }\n"
            "}\n",
            QUrl("qrc:/test/style.qml"));
        m_pStyleUser.reset(Component.create());
        EXPECT_NE(m_pStyleUser, nullptr) << Component.errorString().toStdString();
    }

    QVariant call(const char* Function, const QVariant& First, const QVariant& Second = QVariant())
    {
        QVariant Result;
        if (Second.isValid())
        {
            QMetaObject::invokeMethod(m_pStyleUser.get(), Function, Q_RETURN_ARG(QVariant, Result),
                                      Q_ARG(QVariant, First), Q_ARG(QVariant, Second));
        }
        else
        {
            QMetaObject::invokeMethod(m_pStyleUser.get(), Function, Q_RETURN_ARG(QVariant, Result),
                                      Q_ARG(QVariant, First));
        }
        return Result;
    }

    QQmlEngine m_Engine;
    std::unique_ptr<QObject> m_pStyleUser;
};

TEST_F(StyleSingletonTest, DerivedSizesFollowTheirBases)
{
    ASSERT_NE(m_pStyleUser, nullptr);
    const struct
    {
        const char* Name;
        int Expected;
    } Cases[] = {
        {"mapWindowUnscaledWidth", 480},
        {"mapWindowUnscaledHeight", 352},
        {"mapWindowMinWidth", 240},
        {"mapWindowMinHeight", 176},
        {"defaultInitialContentHeight", 38},
        {"widgetWithScrollBarMinContentHeight", 38},
        {"labelMargin", 4},
        {"dialogMarginBorder", 16},
        {"currencyViewWidthVeryLong", 260},
        {"inspectObjectSpriteOuterSize", 66},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(call("read", Case.Name).toInt(), Case.Expected) << Case.Name;
    }
    EXPECT_EQ(call("read", "dragKeyWidgetInternal").toString(), "application/x-sidebarwidget-%1");
    EXPECT_DOUBLE_EQ(call("read", "fiendishMonsterGlowSpread").toDouble(), 0.4);
}

TEST_F(StyleSingletonTest, TextColoursByRole)
{
    ASSERT_NE(m_pStyleUser, nullptr);
    EXPECT_EQ(call("textColor", "Dialog").value<QColor>(), QColor("#C0C0C0"));
    EXPECT_EQ(call("textColor", "Caption").value<QColor>(), QColor("#909090"));
    EXPECT_EQ(call("textColor", "WidgetCaptionHighilght").value<QColor>(), QColor("#DFDFDF"));
    EXPECT_EQ(call("textColor", "tableViewHighlight").value<QColor>(), QColor("#FF9854"));
    EXPECT_EQ(call("read", "buttonTextColor").value<QColor>(), QColor("#C0C0C0"));
    EXPECT_EQ(call("read", "storeColorGiftRefund").value<QColor>(), QColor("#1872C3"));
}

TEST_F(StyleSingletonTest, NumberFormattingAndThresholds)
{
    ASSERT_NE(m_pStyleUser, nullptr);
    const struct
    {
        double Value;
        const char* Expected;
    } Thousands[] = {
        {99.96, "100"},   {12.34, "12.3"},  {999, "999"},           {1500, "2k"},
        {999499, "999k"}, {2500000, "3kk"}, {7000000000.0, "7kkk"},
    };
    for (const auto& Case : Thousands)
    {
        EXPECT_EQ(call("thousands", Case.Value).toString(), Case.Expected) << Case.Value;
    }
    EXPECT_EQ(call("fixedWithoutPrecision", 2.5).toString(), "3");
    EXPECT_EQ(call("fixed", 1.005, 2).toString(), "1");
    EXPECT_EQ(call("fixed", 3.14159, 3).toString(), "3.142");

    const struct
    {
        double Value;
        const char* Expected;
    } Thresholds[] = {{0.0, "4"},  {0.039, "4"},  {0.04, "10"},  {0.29, "30"},
                      {0.5, "60"}, {0.949, "95"}, {0.95, "100"}, {1.0, "100"}};
    for (const auto& Case : Thresholds)
    {
        EXPECT_EQ(call("threshold", Case.Value).toString(), Case.Expected) << Case.Value;
    }
    EXPECT_EQ(call("nonAscii", QString::fromUtf8("K\u00e4se \u20ac\u4e2d")).toString(),
              QString::fromUtf8("K\u00e4se ??"));
}

TEST_F(StyleSingletonTest, FontsFollowTheDefaultTextFont)
{
    ASSERT_NE(m_pStyleUser, nullptr);
    const QFont Default = call("read", "defaultTextFont").value<QFont>();
    EXPECT_EQ(Default.family(), "Verdana");
    EXPECT_EQ(Default.pixelSize(), 11);
    EXPECT_TRUE(Default.bold());

    const QFont Strikeout = call("read", "defaultTextFontStrikeout").value<QFont>();
    const QFont Tight = call("read", "defaultTightFont").value<QFont>();
    const QFont Link = call("read", "defaultLinkFont").value<QFont>();
    for (const QFont& Font : {Strikeout, Tight, Link})
    {
        EXPECT_EQ(Font.family(), Default.family());
        EXPECT_EQ(Font.pixelSize(), 11);
        EXPECT_TRUE(Font.bold());
    }
    EXPECT_TRUE(Strikeout.strikeOut());
    EXPECT_FALSE(Tight.strikeOut());
    // QFont keeps the spacing in 1/64 pixel.
    EXPECT_NEAR(Tight.letterSpacing(), -0.8, 1.0 / 64);
    EXPECT_TRUE(Link.underline());

    const QFont Small = call("read", "smallFont").value<QFont>();
    EXPECT_EQ(Small.family(), "Verdana");
    EXPECT_EQ(Small.pixelSize(), 8);
    EXPECT_TRUE(Small.bold());
    EXPECT_EQ(call("read", "buttonFont").value<QFont>(), Small);
    EXPECT_EQ(call("read", "playerTradeSmallFont").value<QFont>(), Small);
    EXPECT_EQ(call("read", "tooltipFont").value<QFont>(), Default);
    const QFont PreyBonus = call("read", "preyBonusFont").value<QFont>();
    EXPECT_EQ(PreyBonus.pixelSize(), 18);
    EXPECT_TRUE(PreyBonus.bold());
}

// Nine properties may be changed at run time (the text colours, the outline colour and the
// fonts); every other property of the style is read-only, and bindings to the writable ones follow
// a change.
TEST(StyleSingletonWritability, OnlyTheNamedPropertiesAreWritable)
{
    QQmlEngine Engine;
    QQmlComponent Component(&Engine);
    Component.setData("import QtQuick 2.5\n"
                      "import Norva.Components 1.0\n"
                      "QtObject { property QtObject style: NorvaStyle }\n",
                      QUrl("qrc:/test/writability.qml"));
    std::unique_ptr<QObject> pUser(Component.create());
    ASSERT_NE(pUser, nullptr) << Component.errorString().toStdString();
    QObject* pStyle = pUser->property("style").value<QObject*>();
    ASSERT_NE(pStyle, nullptr);

    const QStringList ExpectedWritable = {
        "textColors",       "defaultOutlineColor", "defaultTextFont", "defaultTextFontStrikeout",
        "defaultTightFont", "defaultLinkFont",     "smallFont",       "buttonFont",
        "preyBonusFont"};
    const QMetaObject* pMeta = pStyle->metaObject();
    QStringList Writable;
    int Properties = 0;
    for (int Index = QObject::staticMetaObject.propertyCount(); Index < pMeta->propertyCount(); ++Index)
    {
        ++Properties;
        if (pMeta->property(Index).isWritable())
        {
            Writable.append(QString::fromLatin1(pMeta->property(Index).name()));
        }
    }
    EXPECT_EQ(Properties, 302);
    Writable.sort();
    QStringList Expected = ExpectedWritable;
    Expected.sort();
    EXPECT_EQ(Writable, Expected);

    ASSERT_TRUE(pStyle->setProperty("defaultOutlineColor", QColor("#123456")));
    EXPECT_EQ(pStyle->property("contextMenuOutlineColor").value<QColor>(), QColor("#123456"));
    ASSERT_TRUE(pStyle->setProperty("defaultOutlineColor", QColor("black")));
}

// The module by its name and the component folder by its URL are one set of files: both give the
// one style object of the engine, so a style value set through one is seen through the other.
TEST(StyleSingletonImports, TheModuleAndTheFolderGiveTheSameStyle)
{
    // The button shows its tooltip with the library's tooltip item.
    norva::qmlcomponents::registerQmlLibraryQmlTypes();
    QQmlEngine Engine;
    QQmlComponent Component(&Engine);
    Component.setData("import QtQuick 2.5\n"
                      "import Norva.Components 1.0 as Module\n"
                      "import \"qrc:/qmlcomponents\" as Folder\n"
                      "QtObject {\n"
                      "    property QtObject fromModule: Module.NorvaStyle\n"
                      "    property QtObject fromFolder: Folder.NorvaStyle\n"
                      "    property QtObject fromButton: Module.NorvaButton {}\n"
                      "}\n",
                      QUrl("qrc:/test/imports.qml"));
    std::unique_ptr<QObject> pUser(Component.create());
    ASSERT_NE(pUser, nullptr) << Component.errorString().toStdString();
    QObject* pFromModule = pUser->property("fromModule").value<QObject*>();
    ASSERT_NE(pFromModule, nullptr);
    EXPECT_EQ(pUser->property("fromFolder").value<QObject*>(), pFromModule);
    EXPECT_EQ(pFromModule->property("dialogFrameWidith").toInt(), 4);
    QObject* pButton = pUser->property("fromButton").value<QObject*>();
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->property("textFont").value<QFont>(), pFromModule->property("defaultTextFont").value<QFont>());
}

} // namespace
