// One inspected entry as the dialogs show it: the details table and the clipboard text byte for
// byte, server texts escaped in the table and kept as written on the clipboard, and the values
// the picture is drawn from.
#include "../../appearances/instances/instancestestsupport.h"
#include "support/englishtexts.h"

#include "appearances/customizableoutfitappearanceinstance.h"
#include "contracts/qmldata/inspectobjectqmldata.h"
#include "shared/colorpalette.h"

#include <gtest/gtest.h>

namespace inspectobjectqmldatatest
{
namespace
{

using norva::contracts::TInspectObjectData;
using norva::contracts::TInspectObjectQMLData;

TInspectObjectData entry(QString Name, TInspectObjectData::Details Details)
{
    TInspectObjectData Data;
    Data.name = std::move(Name);
    Data.details = std::move(Details);
    return Data;
}

TEST(InspectObjectQMLData, TheDetailsTableAndTheClipboardTextByteForByte)
{
    const norva::test::TEnglishTexts Texts;
    struct TCase
    {
        const char* name;
        TInspectObjectData data;
        QString information;
        QString clipboard;
    };
    const std::vector<TCase> Cases = {
        {"no details: the table's tags and the heading line only", entry(QStringLiteral("torch"), {}),
         QStringLiteral("<table width=\"100%\"></table>"), QStringLiteral("Inspecting torch\n")},
        {"the first row has no space above it, later rows 5 pixels",
         entry(QStringLiteral("sword"), {{QStringLiteral("Attack"), QStringLiteral("14")},
                                         {QStringLiteral("Weight"), QStringLiteral("35.00 oz")}}),
         QStringLiteral("<table width=\"100%\">"
                        "<tr>  <td width=\"150\" style=\"text-align:right; padding-right:5px; padding-top:0px\">"
                        "Attack:</td>  <td style=\"padding-top:0px\">14</td></tr>"
                        "<tr>  <td width=\"150\" style=\"text-align:right; padding-right:5px; padding-top:5px\">"
                        "Weight:</td>  <td style=\"padding-top:5px\">35.00 oz</td></tr>"
                        "</table>"),
         QStringLiteral("Inspecting sword\nAttack: 14\nWeight: 35.00 oz\n")},
        {"labels and values are escaped in the table, not on the clipboard",
         entry(QStringLiteral("<b>shield</b>"),
               {{QStringLiteral("<img src=x>"), QStringLiteral("A & \"B\" <i>c</i>")}}),
         QStringLiteral("<table width=\"100%\">"
                        "<tr>  <td width=\"150\" style=\"text-align:right; padding-right:5px; padding-top:0px\">"
                        "&lt;img src=x&gt;:</td>  <td style=\"padding-top:0px\">"
                        "A &amp; &quot;B&quot; &lt;i&gt;c&lt;/i&gt;</td></tr>"
                        "</table>"),
         QStringLiteral("Inspecting <b>shield</b>\n<img src=x>: A & \"B\" <i>c</i>\n")},
        {"a placeholder in a server text is not filled",
         entry(QStringLiteral("%1 ring"), {{QStringLiteral("%1"), QStringLiteral("%2")}}),
         QStringLiteral("<table width=\"100%\">"
                        "<tr>  <td width=\"150\" style=\"text-align:right; padding-right:5px; padding-top:0px\">"
                        "%1:</td>  <td style=\"padding-top:0px\">%2</td></tr>"
                        "</table>"),
         QStringLiteral("Inspecting %1 ring\n%1: %2\n")},
    };
    for (const TCase& Case : Cases)
    {
        const TInspectObjectQMLData Data(Case.data);
        EXPECT_EQ(Data.getObjectInformation(), Case.information) << Case.name;
        EXPECT_EQ(Data.getClipboardReadyText(), Case.clipboard) << Case.name;
        EXPECT_EQ(Data.property("objectName").toString(), Case.data.name) << Case.name;
    }
}

TEST(InspectObjectQMLData, IconsSlotPictureAndThePictureWithoutAnAppearance)
{
    TInspectObjectData Data = entry(QStringLiteral("ring"), {});
    Data.inventorySlot = 1;
    Data.extraValues = {3, 0, 12};
    Data.countText = QStringLiteral("7");
    const TInspectObjectQMLData Ring(Data);
    EXPECT_EQ(Ring.getImbuementIcons(),
              (QStringList{"image://imbuement-icons/3", "image://imbuement-icons/0", "image://imbuement-icons/12"}));
    EXPECT_EQ(Ring.getBackgroundImageUrl(), QStringLiteral("/images/inventory-head.png"));
    EXPECT_EQ(Ring.getTextOnSprite(), QStringLiteral("7"));
    EXPECT_EQ(Ring.getAppearanceID(), 0u);
    EXPECT_EQ(Ring.getObjectCount(), 1u);
    EXPECT_EQ(Ring.getObjectUpgradeTier(), 0u);
    EXPECT_FALSE(Ring.getHeadColor().isValid());
    EXPECT_FALSE(Ring.getFirstAddOn());

    const TInspectObjectQMLData Outfit(TInspectObjectData::NoInventorySlot);
    EXPECT_EQ(Outfit.getBackgroundImageUrl(), QString()) << "the outfit's entry has no slot picture";
    EXPECT_EQ(Outfit.getObjectName(), QString());
    EXPECT_EQ(Outfit.getClipboardReadyText(), QString());
}

TEST(InspectObjectQMLData, ADressedOutfitGivesItsColoursAndAddons)
{
    const auto Type = norva::test::makeType(1, {{1, norva::test::TGroupLayout(4)}}, {}, 128);
    norva::appearances::TOutfitConfiguration Configuration;
    Configuration.headColor = 10;
    Configuration.torsoColor = 20;
    Configuration.legsColor = 30;
    Configuration.detailColor = 200;
    Configuration.secondAddon = true;
    TInspectObjectData Data = entry(QStringLiteral("Aria"), {});
    Data.pImage = std::make_shared<norva::appearances::TCustomizableOutfitAppearanceInstance>(
        Type, 2, Configuration, norva::appearances::TAppearanceInstanceCreation{});
    const TInspectObjectQMLData Outfit(Data);
    EXPECT_EQ(Outfit.getAppearanceID(), 128u);
    EXPECT_EQ(Outfit.getHeadColor(), ::shared::outfitColorFromIndex(10));
    EXPECT_EQ(Outfit.getTorsoColor(), ::shared::outfitColorFromIndex(20));
    EXPECT_EQ(Outfit.getLegsColor(), ::shared::outfitColorFromIndex(30));
    EXPECT_EQ(Outfit.getDetailColor(), ::shared::outfitColorFromIndex(200));
    EXPECT_FALSE(Outfit.getFirstAddOn());
    EXPECT_TRUE(Outfit.getSecondAddOn());
}

} // namespace
} // namespace inspectobjectqmldatatest
