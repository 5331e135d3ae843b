#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancegenericstorage.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "trackingtestsupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace
{

using namespace norva::appearances;
using namespace norva::test;

// Object 200 animates through two phases of 100 ms each, object 201 does not animate.
class GenericStoragesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        pb::Appearance& Animated = addAppearance(m_Appearances.Message.mutable_object(), 200, {1, 2});
        auto* pAnimation = Animated.mutable_frame_group(0)->mutable_sprite_info()->mutable_animation();
        pAnimation->set_loop_type(norva::protobuf::shared::ANIMATION_LOOP_TYPE_INFINITE);
        for (int Phase = 0; Phase < 2; ++Phase)
        {
            pAnimation->add_sprite_phase()->set_duration_min(100);
            pAnimation->mutable_sprite_phase(Phase)->set_duration_max(100);
        }
        addAppearance(m_Appearances.Message.mutable_object(), 201, {3});
        m_pAppearances = m_Appearances.parse();
    }

    std::shared_ptr<TAppearanceInstance> make(std::uint16_t Id)
    {
        return std::make_shared<TAppearanceInstance>(m_pAppearances->getAppearanceType(0, Id),
                                                     TAppearanceInstanceCreation());
    }

    std::shared_ptr<TAppearanceInstanceGenericStorage> makeStorage()
    {
        auto pStorage = std::make_shared<TAppearanceInstanceGenericStorage>(m_Manager.getFactory());
        m_Manager.registerStorage(pStorage);
        return pStorage;
    }

    TParsedAppearances m_Appearances;
    std::shared_ptr<TAppearancesManager> m_pAppearances;
    TAppearanceInstanceGenericStoragesManager m_Manager{nullptr};
};

TEST_F(GenericStoragesTest, InstancesAreKeptBySerialNumber)
{
    TAppearanceInstanceGenericStorage Storage(nullptr);
    const auto pFirst = make(200);
    const auto pSecond = make(201);
    Storage.insertInstance(pFirst);
    Storage.insertInstance(pSecond);
    Storage.insertInstance(pFirst);
    ASSERT_EQ(Storage.getInstances().size(), 2u);
    EXPECT_EQ(Storage.getInstances().at(pFirst->getSerialNumber()), pFirst);
    EXPECT_EQ(Storage.getInstances().at(pSecond->getSerialNumber()), pSecond);
    EXPECT_TRUE(Storage.isAnimated());

    // The storage keeps its instances alive.
    auto pThird = make(201);
    const std::weak_ptr<TAppearanceInstance> pWatched = pThird;
    Storage.insertInstance(pThird);
    pThird.reset();
    EXPECT_FALSE(pWatched.expired());
}

TEST_F(GenericStoragesTest, EachFrameAdvancesEveryInstanceAndNotifiesOncePerChangedStorage)
{
    const auto pChanging = makeStorage();
    const auto pStill = makeStorage();
    const auto pPaused = makeStorage();
    const auto pA = make(200);
    const auto pB = make(200);
    pChanging->insertInstance(pA);
    pChanging->insertInstance(pB);
    pChanging->insertInstance(make(201));
    pStill->insertInstance(make(201));
    const auto pPausedInstance = make(200);
    pPaused->insertInstance(pPausedInstance);
    pPaused->setAnimated(false);
    QSignalSpy Changing(pChanging.get(), &TAppearanceInstanceGenericStorage::appearancesUpdated);
    QSignalSpy Still(pStill.get(), &TAppearanceInstanceGenericStorage::appearancesUpdated);
    QSignalSpy Paused(pPaused.get(), &TAppearanceInstanceGenericStorage::appearancesUpdated);

    // Phases are told apart by what they draw: each instance has sprite infos of its own.
    const auto samePicture =
        [](const std::shared_ptr<TAppearanceInstance>& pLeft, const TAppearanceInstanceSpriteInfoPointer& pRight)
    { return norva::sprites::identifiersEqual(*pLeft->getCurrentSpriteInfo(), *pRight); };
    const auto FirstPhase = pA->getCurrentSpriteInfo();
    m_Manager.updateAnimations(50);
    EXPECT_EQ(Changing.count(), 0);
    m_Manager.updateAnimations(150);
    // One notification for two changed instances, and both of them advanced.
    EXPECT_EQ(Changing.count(), 1);
    EXPECT_FALSE(samePicture(pA, FirstPhase));
    EXPECT_TRUE(samePicture(pB, pA->getCurrentSpriteInfo()));
    // Not animated: stays at its first phase.
    EXPECT_TRUE(samePicture(pPausedInstance, pPausedInstance->getFirstSpriteInfo()));
    m_Manager.updateAnimations(250);
    EXPECT_EQ(Changing.count(), 2);
    EXPECT_TRUE(samePicture(pA, FirstPhase));

    EXPECT_EQ(Still.count(), 0);
    // Nor does it ever notify.
    EXPECT_EQ(Paused.count(), 0);

    // Switched on again, it catches up with the clock.
    pPaused->setAnimated(true);
    m_Manager.updateAnimations(350);
    EXPECT_EQ(Paused.count(), 1);
}

TEST_F(GenericStoragesTest, StoragesThatAreGoneLeaveTheListAtTheNextFrame)
{
    auto pFirst = makeStorage();
    const auto pSecond = makeStorage();
    pSecond->insertInstance(make(200));
    QSignalSpy Second(pSecond.get(), &TAppearanceInstanceGenericStorage::appearancesUpdated);
    EXPECT_EQ(m_Manager.getStorageCount(), 2u);

    pFirst.reset();
    EXPECT_EQ(m_Manager.getStorageCount(), 2u);
    m_Manager.updateAnimations(150);
    EXPECT_EQ(m_Manager.getStorageCount(), 1u);
    EXPECT_EQ(Second.count(), 1);
}

TEST_F(GenericStoragesTest, ARendererMayRegisterAStorageWhileBeingNotified)
{
    const auto pStorage = makeStorage();
    pStorage->insertInstance(make(200));
    std::shared_ptr<TAppearanceInstanceGenericStorage> pLate;
    QObject::connect(pStorage.get(), &TAppearanceInstanceGenericStorage::appearancesUpdated,
                     [&]
                     {
                         if (pLate == nullptr)
                         {
                             pLate = makeStorage();
                             pLate->insertInstance(make(200));
                         }
                     });
    m_Manager.updateAnimations(150);
    ASSERT_NE(pLate, nullptr);
    EXPECT_EQ(m_Manager.getStorageCount(), 2u);
}

TEST_F(GenericStoragesTest, ConnectionsEndWithTheStorage)
{
    QObject Sender;
    int Calls = 0;
    auto pStorage = std::make_unique<TAppearanceInstanceGenericStorage>(nullptr);
    pStorage->getConnections().add(QObject::connect(&Sender, &QObject::objectNameChanged, [&] { ++Calls; }));
    Sender.setObjectName("first");
    pStorage.reset();
    Sender.setObjectName("second");
    EXPECT_EQ(Calls, 1);
    EXPECT_NE(QMetaType::type("TAppearanceInstanceGenericStoragesManager*"), int(QMetaType::UnknownType));
}

} // namespace
