// The data holders that hand an account's characters and badges to QML: their roles and values,
// read through a real QML engine as the dialogs read them.
#include "authentication/ui/characterselectioncontroller.h"
#include "friends/accountlistdata.h"
#include "shared/colorpalette.h"
#include "shared/imageproviders.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::friends::TAccountBadgeListData;
using norva::friends::TAccountCharacterListData;

// Evaluates Expression in QML, with a Repeater "repeater" over the holder's model whose items
// each hold their row's roles as "row".
QVariant evaluate(QObject* pHolder, const QString& Expression)
{
    QQmlEngine Engine;
    Engine.rootContext()->setContextProperty("holder", pHolder);
    QQmlComponent Component(&Engine);
    Component.setData(
        ("import QtQuick 2.12\n"
         "Item {\n"
         "    Repeater { id: repeater; model: holder.accountCharactersModel || holder.accountBadgesModel;\n"
         "               delegate: Item { property var row: model } }\n"
         "    function read() { return " +
         Expression + " }\n}\n")
            .toUtf8(),
        QUrl());
    std::unique_ptr<QObject> pRoot(Component.create());
    EXPECT_NE(pRoot, nullptr) << Component.errorString().toStdString();
    QVariant Result;
    if (pRoot)
    {
        EXPECT_TRUE(QMetaObject::invokeMethod(pRoot.get(), "read", Q_RETURN_ARG(QVariant, Result)));
    }
    return Result.value<QJSValue>().toVariant();
}

TEST(AccountData, CharacterRowsCarryTheirRolesToQml)
{
    norva::friends::TAccountCharacterListEntry Main;
    Main.isMainCharacter = true;
    Main.characterId = 4000000001u;
    Main.characterName = "Anna";
    Main.title = "Sage";
    Main.world = "Aldora";
    Main.vocation = "Druid";
    Main.level = 120;
    Main.outfitId = 138;
    Main.headColor = 78;
    Main.detailColor = 200;
    Main.secondAddon = true;
    Main.isOnline = true;
    norva::friends::TAccountCharacterListEntry Second;
    Second.characterName = "Bo";
    Second.isTournamentWinner = true;
    TAccountCharacterListData Data({Main, Second});

    auto* pModel = qobject_cast<QAbstractListModel*>(Data.getAccountCharactersModel());
    ASSERT_NE(pModel, nullptr);
    EXPECT_EQ(pModel->parent(), &Data);
    EXPECT_EQ(pModel->rowCount(), 2);
    EXPECT_FALSE(pModel->data(pModel->index(0), Qt::UserRole + 40).isValid());

    const QVariantList Row =
        evaluate(&Data, "[repeater.count, repeater.itemAt(0).row.characterID, "
                        "repeater.itemAt(0).row.characterName, repeater.itemAt(0).row.isMainCharacter, "
                        "repeater.itemAt(0).row.characterTitle, repeater.itemAt(0).row.world, "
                        "repeater.itemAt(0).row.vocation, repeater.itemAt(0).row.level, "
                        "repeater.itemAt(0).row.outfitID, repeater.itemAt(0).row.headColor, "
                        "repeater.itemAt(0).row.detailColor, repeater.itemAt(0).row.addon1, "
                        "repeater.itemAt(0).row.addon2, repeater.itemAt(0).row.isOnline, "
                        "repeater.itemAt(1).row.isTournamentWinner]")
            .toList();
    ASSERT_EQ(Row.size(), 15);
    EXPECT_EQ(Row[0].toInt(), 2);
    EXPECT_EQ(Row[1].toDouble(), 4000000001.0);
    EXPECT_EQ(Row[2].toString(), "Anna");
    EXPECT_TRUE(Row[3].toBool());
    EXPECT_EQ(Row[4].toString(), "Sage");
    EXPECT_EQ(Row[5].toString(), "Aldora");
    EXPECT_EQ(Row[6].toString(), "Druid");
    EXPECT_EQ(Row[7].toInt(), 120);
    EXPECT_EQ(Row[8].toInt(), 138);
    EXPECT_EQ(Row[9].value<QColor>(), shared::outfitColorFromIndex(78));
    EXPECT_EQ(Row[10].value<QColor>(), QColor(Qt::white)) << "past the palette";
    EXPECT_FALSE(Row[11].toBool());
    EXPECT_TRUE(Row[12].toBool());
    EXPECT_TRUE(Row[13].toBool());
    EXPECT_TRUE(Row[14].toBool());
}

TEST(AccountData, BadgeRowsCarryIdNameAndIcon)
{
    TAccountBadgeListData Data({{7, "Explorer", "Visited every town", true, true}, {9, "Hidden", "", false, false}});
    const QVariantList Row =
        evaluate(&Data, "[repeater.count, repeater.itemAt(1).row.badgeID, repeater.itemAt(1).row.badgeName, "
                        "repeater.itemAt(0).row.badgeIcon]")
            .toList();
    ASSERT_EQ(Row.size(), 4);
    EXPECT_EQ(Row[0].toInt(), 2);
    EXPECT_EQ(Row[1].toInt(), 9);
    EXPECT_EQ(Row[2].toString(), "Hidden");
    EXPECT_EQ(Row[3].toString(), shared::friendBadgeIconImageSource(7));
}

} // namespace
