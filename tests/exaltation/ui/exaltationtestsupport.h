#pragma once

// A started test game session whose appearances know a few upgradeable object types, with the
// session's forge storage, and a recorder of what a page or dialog publishes.
#include "../../appearances/appearancestestsupport.h"
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "exaltation/exaltationstorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/igameaction.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace norva::test::exaltation
{

namespace ex = norva::exaltation;

// Object types by classification: classified 4, classified 2 (two of them), classified 1,
// and one without classification.
constexpr std::uint16_t Axe = 100;    // classification 2
constexpr std::uint16_t Sword = 200;  // classification 2
constexpr std::uint16_t Helmet = 150; // classification 4
constexpr std::uint16_t Ring = 400;   // classification 1
constexpr std::uint16_t Stone = 300;  // no classification

inline ex::TObjectEntry entry(std::uint16_t TypeId, std::uint8_t Tier, std::int32_t Count)
{
    ex::TObjectEntry Entry;
    Entry.typeId = TypeId;
    Entry.upgradeTier = Tier;
    Entry.count = Count;
    return Entry;
}

inline ex::TBaseData baseDataWithGoldCosts(std::vector<ex::TGoldCostEntry> Costs)
{
    ex::TBaseData Data;
    Data.goldCosts = std::move(Costs);
    return Data;
}

inline ex::TGoldCostEntry goldCost(std::uint8_t Classification, std::uint8_t Tier, std::uint64_t Gold)
{
    ex::TGoldCostEntry Cost;
    Cost.upgradeClassification = Classification;
    Cost.upgradeTier = Tier;
    Cost.goldCost = Gold;
    return Cost;
}

// Every game action an object publishes, in order.
class TPublishedActions : public QObject
{
public:
    template <typename TPublisher>
    explicit TPublishedActions(TPublisher* pPublisher)
    {
        QObject::connect(pPublisher, &TPublisher::publishGameAction, this,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction) { actions.push_back(pAction); });
    }

    std::vector<int> types() const
    {
        std::vector<int> Types;
        for (const auto& pAction : actions)
        {
            Types.push_back(pAction->getType());
        }
        return Types;
    }

    template <typename TAction>
    std::shared_ptr<TAction> last() const
    {
        return actions.empty() ? nullptr : std::dynamic_pointer_cast<TAction>(actions.back());
    }

    std::vector<std::shared_ptr<norva::input::IGameAction>> actions;
};

struct TForgeTestSession
{
    TForgeTestSession()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        pb::Appearances Message;
        addType(Message, Axe, "axe", 2);
        addType(Message, Sword, "sword", 2);
        addType(Message, Helmet, "helmet", 4);
        addType(Message, Ring, "ring", 1);
        addType(Message, Stone, "stone", 0);
        // The effect a started session looks up.
        addAppearance(Message.mutable_effect(), 13);
        const auto pMetadata = makeMetadata();
        services.pAppearancesManager->parseAppearances(serialize(Message), pMetadata);
        services.pAppearancesManager->finalizeAppearances(pMetadata.get());
        pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(5201);
        pStorage = pSession->requirePart<ex::TExaltationStorage>();
    }

    static void addType(pb::Appearances& Message, std::uint16_t Id, const char* Name, std::uint32_t Classification)
    {
        pb::Appearance& Type = addAppearance(Message.mutable_object(), Id);
        Type.set_name(Name);
        if (Classification != 0)
        {
            Type.mutable_flags()->mutable_upgradeclassification()->set_upgrade_classification(Classification);
        }
    }

    TEnglishTexts texts;
    TTempInstallation installation;
    TGameSessionServices services{installation.baseDirectory()};
    std::shared_ptr<TTestGameSession> pSession = services.makeSession();
    std::shared_ptr<ex::TExaltationStorage> pStorage;
};

} // namespace norva::test::exaltation
