#include "minimap/minimapmanager.h"

#include <gtest/gtest.h>

#include <QMetaObject>

namespace norva::cyclopedia
{
class TCyclopediaMapStaticDataStorage;
}

namespace
{

using norva::cyclopedia::TCyclopediaMapStaticDataStorage;
using norva::minimap::TMinimapManager;

TEST(MinimapManager, HandsOutItsStorageAndItselfToWhoeverFindsItAsAQObject)
{
    // The manager only holds the storage, so an opaque pointer that shares an owner stands in.
    const auto pOwner = std::make_shared<int>(42);
    const std::shared_ptr<TCyclopediaMapStaticDataStorage> pStorage(
        pOwner, reinterpret_cast<TCyclopediaMapStaticDataStorage*>(pOwner.get()));
    const auto pManager = std::make_shared<TMinimapManager>(pStorage);
    EXPECT_EQ(pManager->getCyclopediaMapStaticDataStorage(), pStorage);

    // What a QML item gets back from the context property is a QObject.
    QObject* pObject = pManager.get();
    auto* pFound = qobject_cast<TMinimapManager*>(pObject);
    ASSERT_EQ(pFound, pManager.get());
    EXPECT_EQ(pFound->shared_from_this(), pManager);
    void* pBase = pObject->qt_metacast("std::enable_shared_from_this<TMinimapManager>");
    EXPECT_EQ(pBase, static_cast<std::enable_shared_from_this<TMinimapManager>*>(pManager.get()));

    // Nothing but the storage is offered.
    const QMetaObject& Meta = TMinimapManager::staticMetaObject;
    EXPECT_EQ(Meta.methodCount(), QObject::staticMetaObject.methodCount());
    EXPECT_EQ(Meta.propertyCount(), QObject::staticMetaObject.propertyCount());
}

} // namespace
