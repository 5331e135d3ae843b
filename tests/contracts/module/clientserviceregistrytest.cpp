// The typed registry of the client's services: declared names, guarded look-ups, replacement and
// the order in which services are released.
#include "contracts/module/clientserviceregistry.h"
#include "logicerrorof.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using norva::contracts::TClientServiceRegistry;

// Notes its name in a shared log when it goes.
struct TTracked
{
    TTracked(std::string Name, std::vector<std::string>& Log)
        : name(std::move(Name))
        , log(Log)
    {
    }
    ~TTracked() { log.push_back(name); }
    std::string name;
    std::vector<std::string>& log;
};
struct TStorage : TTracked
{
    using TTracked::TTracked;
};
struct TManager : TTracked
{
    using TTracked::TTracked;
};
struct TRouter : TTracked
{
    using TTracked::TTracked;
};
struct TDerivedRouter : TRouter
{
    using TRouter::TRouter;
};

TEST(ClientServiceRegistry, AServiceIsFoundByItsTypeOnlyWhileItExists)
{
    std::vector<std::string> Released;
    TClientServiceRegistry Services;
    Services.declare<TStorage>("m_pStorage");
    Services.declare<TRouter>("m_pRouter");

    EXPECT_EQ(Services.find<TStorage>(), nullptr);
    EXPECT_EQ(logicErrorOf([&] { Services.require<TStorage>(); }), "m_pStorage was not initialized yet");

    const auto pStorage = std::make_shared<TStorage>("storage", Released);
    Services.publish(pStorage);
    EXPECT_EQ(Services.find<TStorage>(), pStorage);
    EXPECT_EQ(Services.require<const TStorage>(), pStorage);
    EXPECT_EQ(logicErrorOf([&] { Services.require<TRouter>(); }), "m_pRouter was not initialized yet");

    // Published under a base type, a service is found under that type only.
    Services.publish<TRouter>(std::make_shared<TDerivedRouter>("router", Released));
    EXPECT_EQ(Services.require<TRouter>()->name, "router");

    // An empty pointer takes the service away again.
    Services.publish(std::shared_ptr<TStorage>());
    EXPECT_EQ(logicErrorOf([&] { Services.require<TStorage>(); }), "m_pStorage was not initialized yet");
    EXPECT_EQ(Services.getPublishedNames(), std::vector<std::string>{"m_pRouter"});
}

TEST(ClientServiceRegistry, TypesWithoutADeclarationAreRefused)
{
    std::vector<std::string> Released;
    TClientServiceRegistry Services;
    Services.declare<TStorage>("m_pStorage");
    EXPECT_EQ(logicErrorOf([&] { Services.declare<TStorage>("m_pOtherStorage"); }),
              "m_pOtherStorage is declared twice");
    EXPECT_EQ(logicErrorOf([&] { Services.publish(std::make_shared<TManager>("manager", Released)); }),
              "a service without a declaration was published");
    EXPECT_EQ(logicErrorOf([&] { Services.require<TManager>(); }), "a service without a declaration was required");
    EXPECT_EQ(Services.find<TManager>(), nullptr);
    EXPECT_EQ(Released, std::vector<std::string>{"manager"}) << "the refused service is not kept";
}

TEST(ClientServiceRegistry, ServicesGoInTheReverseOrderOfTheirPublication)
{
    std::vector<std::string> Released;
    {
        TClientServiceRegistry Services;
        // Declared in one order, published in another.
        Services.declare<TRouter>("m_pRouter");
        Services.declare<TManager>("m_pManager");
        Services.declare<TStorage>("m_pStorage");
        Services.publish(std::make_shared<TStorage>("first storage", Released));
        Services.publish(std::make_shared<TManager>("manager", Released));
        Services.publish(std::make_shared<TRouter>("router", Released));

        // A replaced service goes at once, and its replacement counts as published last.
        Services.publish(std::make_shared<TStorage>("second storage", Released));
        EXPECT_EQ(Released, std::vector<std::string>{"first storage"});
        EXPECT_EQ(Services.getPublishedNames(), (std::vector<std::string>{"m_pManager", "m_pRouter", "m_pStorage"}));

        // A holder outside keeps a service alive past the registry's release.
        const auto pKept = Services.require<TManager>();
        Services.clear();
        EXPECT_EQ(Released, (std::vector<std::string>{"first storage", "second storage", "router"}));
        EXPECT_TRUE(Services.getPublishedNames().empty());
        // The declarations stay.
        EXPECT_EQ(logicErrorOf([&] { Services.require<TRouter>(); }), "m_pRouter was not initialized yet");

        Services.publish(std::make_shared<TRouter>("next router", Released));
        Services.publish(std::make_shared<TStorage>("next storage", Released));
    }
    EXPECT_EQ(Released, (std::vector<std::string>{"first storage", "second storage", "router", "manager",
                                                  "next storage", "next router"}));
}

} // namespace
