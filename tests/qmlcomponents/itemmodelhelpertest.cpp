// Rows of item models read by name through the helper proxy.
#include "qmlcomponents/abstractitemmodelhelper.h"
#include "qmlcomponents/helperproxymodel.h"

#include <QPointer>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::qmlcomponents::TAbstractItemModelHelper;
using norva::qmlcomponents::THelperProxyModel;

constexpr int NameRole = Qt::UserRole + 1;
constexpr int LevelRole = Qt::UserRole + 2;
constexpr int UnnamedRole = Qt::UserRole + 3;

// Two rows; the third role has an empty name and must never show up in a row's map.
std::unique_ptr<QStandardItemModel> makeModel()
{
    auto pModel = std::make_unique<QStandardItemModel>();
    pModel->setItemRoleNames({{NameRole, "name"}, {LevelRole, "level"}, {UnnamedRole, ""}});
    for (const auto& [Name, Level] : {std::pair{"Knight", 8}, std::pair{"Sorcerer", 21}})
    {
        auto* pItem = new QStandardItem();
        pItem->setData(QString::fromLatin1(Name), NameRole);
        pItem->setData(Level, LevelRole);
        pItem->setData(QStringLiteral("hidden"), UnnamedRole);
        pModel->appendRow(pItem);
    }
    return pModel;
}

TEST(HelperProxyModel, ReadsRowsByNamedRoles)
{
    auto pModel = makeModel();
    THelperProxyModel Proxy;
    Proxy.setSourceModel(pModel.get());

    const QVariantMap Row = Proxy.sourceItemData(pModel->index(1, 0)).toMap();
    EXPECT_EQ(Row, (QVariantMap{{"name", "Sorcerer"}, {"level", 21}}));
    EXPECT_EQ(Proxy.sourceItemDataByRowIndex(0).toMap().value("name"), "Knight");
    EXPECT_EQ(Proxy.sourceDataByName(pModel->index(0, 0), "level"), QVariant(8));
}

TEST(HelperProxyModel, AnswersInvalidWhereThereIsNoRowOrRole)
{
    auto pModel = makeModel();
    auto pOtherModel = makeModel();
    THelperProxyModel Proxy;
    Proxy.setSourceModel(pModel.get());

    EXPECT_FALSE(Proxy.sourceItemData(QModelIndex()).isValid());
    EXPECT_FALSE(Proxy.sourceItemData(pOtherModel->index(0, 0)).isValid());
    EXPECT_FALSE(Proxy.sourceItemDataByRowIndex(2).isValid());
    EXPECT_FALSE(Proxy.sourceItemDataByRowIndex(-1).isValid());
    EXPECT_FALSE(Proxy.sourceDataByName(pModel->index(0, 0), "experience").isValid());
    EXPECT_FALSE(Proxy.sourceDataByName(pModel->index(0, 0), "").isValid());
    EXPECT_FALSE(Proxy.sourceDataByName(QModelIndex(), "name").isValid());
}

TEST(AbstractItemModelHelper, EveryWrapIsANewProxyThatDiesWithItsModel)
{
    auto pModel = makeModel();
    TAbstractItemModelHelper Helper;
    QPointer<QObject> pFirst = Helper.wrapInHelperProxyModel(pModel.get());
    QPointer<QObject> pSecond = Helper.wrapInHelperProxyModel(pModel.get());
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pFirst, pSecond);
    auto* pProxy = qobject_cast<THelperProxyModel*>(pFirst.data());
    ASSERT_NE(pProxy, nullptr);
    EXPECT_EQ(pProxy->sourceModel(), pModel.get());
    EXPECT_EQ(pProxy->sourceItemDataByRowIndex(1).toMap().value("level"), 21);

    pModel.reset();
    EXPECT_TRUE(pFirst.isNull());
    EXPECT_TRUE(pSecond.isNull());
    EXPECT_EQ(Helper.wrapInHelperProxyModel(nullptr), nullptr);
}

} // namespace
