// Which feature of the local world reads which client opcode: the claims the features declare,
// checked when the server starts, and the order of the features that share an opcode.
#include "support/gameserver/localworld/localworlddispatch.h"
#include "support/gameserver/localworld/localworldfeature.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldrsakey.h"
#include "support/gameserver/localworld/localworldserver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

using norva::test::TLocalWorldDispatch;
using norva::test::TLocalWorldFeature;
using norva::test::TLocalWorldOpcodeClaim;

// A made-up feature that claims what the test gives it and answers nothing.
class TClaimingFeature : public TLocalWorldFeature
{
public:
    TClaimingFeature(QString Name, std::vector<TLocalWorldOpcodeClaim> Claims)
        : m_Name(std::move(Name))
        , m_Claims(std::move(Claims))
    {
    }

    QString getName() const override { return m_Name; }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override { return m_Claims; }
    bool readClientMessage(norva::test::TLocalWorldServer&, norva::test::TLocalWorldSession&, uint8_t,
                           const QByteArray&) override
    {
        return false;
    }

private:
    QString m_Name;
    std::vector<TLocalWorldOpcodeClaim> m_Claims;
};

std::vector<std::unique_ptr<TLocalWorldFeature>> claimingFeatures(std::vector<TLocalWorldOpcodeClaim> First,
                                                                  std::vector<TLocalWorldOpcodeClaim> Second)
{
    std::vector<std::unique_ptr<TLocalWorldFeature>> Features;
    Features.push_back(std::make_unique<TClaimingFeature>(QStringLiteral("weather"), std::move(First)));
    Features.push_back(std::make_unique<TClaimingFeature>(QStringLiteral("fishing"), std::move(Second)));
    return Features;
}

// The error a dispatch of Features refuses to start with, or an empty text.
std::string dispatchError(const std::vector<std::unique_ptr<TLocalWorldFeature>>& Features)
{
    try
    {
        TLocalWorldDispatch Dispatch(Features, norva::test::TLocalWorldServer::getServerClientOpcodes());
    }
    catch (const std::runtime_error& Error)
    {
        return Error.what();
    }
    return std::string();
}

TEST(LocalWorldDispatch, TwoFeaturesClaimingOneOpcodeWithoutDistinctTurnsFailNamingBothAndTheOpcode)
{
    struct TCase
    {
        const char* name;
        int firstTurn;
        int secondTurn;
        const char* why;
    };
    const TCase Cases[] = {
        {"neither names a turn", 0, 0, "without an order between them"},
        {"only one names a turn", 1, 0, "without an order between them"},
        {"both name the same turn", 2, 2, "in the same turn 2"},
    };
    for (const TCase& Case : Cases)
    {
        const std::string Error =
            dispatchError(claimingFeatures({{200}, {201, Case.firstTurn}}, {{202}, {201, Case.secondTurn}}));
        EXPECT_EQ(Error, std::string("the local world's features \"weather\" and \"fishing\" both claim client "
                                     "opcode 201 ") +
                             Case.why)
            << Case.name;
    }
}

TEST(LocalWorldDispatch, DistinctTurnsOrderTheReadersWhateverTheFeatureOrder)
{
    const auto Features = claimingFeatures({{201, 2}, {200}}, {{201, 1}, {202}});
    const TLocalWorldDispatch Dispatch(Features, {});
    ASSERT_EQ(Dispatch.getReaders(201).size(), 2u);
    EXPECT_EQ(Dispatch.getReaders(201)[0]->getName(), "fishing");
    EXPECT_EQ(Dispatch.getReaders(201)[1]->getName(), "weather");
    ASSERT_EQ(Dispatch.getReaders(200).size(), 1u);
    EXPECT_EQ(Dispatch.getReaders(200)[0]->getName(), "weather");
    EXPECT_TRUE(Dispatch.getReaders(203).empty());
}

TEST(LocalWorldDispatch, AFeatureClaimingAnOpcodeTheServerReadsItselfFails)
{
    EXPECT_EQ(dispatchError(claimingFeatures({{200}}, {{norva::test::clientopcodes::Ping}})),
              "the local world's feature \"fishing\" claims client opcode 29, which the server reads itself");
}

TEST(LocalWorldDispatch, TheServerFailsAtItsStartWithConflictingFeaturesAndStartsWithItsOwnTable)
{
    try
    {
        norva::test::TLocalWorldServer Server(norva::test::TLocalWorldRsaKey::forThisProgram(),
                                              norva::test::TLocalWorldDescription(),
                                              claimingFeatures({{201}}, {{201}}));
        ADD_FAILURE() << "the server started with two features reading opcode 201";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_NE(std::string(Error.what()).find("\"weather\" and \"fishing\""), std::string::npos) << Error.what();
    }

    // The world's own features share talk, the use and the move in their declared turns; a use or a
    // move that none of them took is refused last.
    const auto Features = norva::test::makeLocalWorldFeatures();
    const TLocalWorldDispatch Dispatch(Features, norva::test::TLocalWorldServer::getServerClientOpcodes());
    const auto namesOf = [&Dispatch](uint8_t Opcode)
    {
        QStringList Names;
        for (const TLocalWorldFeature* pFeature : Dispatch.getReaders(Opcode))
        {
            Names << pFeature->getName();
        }
        return Names;
    };
    EXPECT_EQ(namesOf(norva::test::clientopcodes::Talk), QStringList({"hunting", "spells", "npc trade", "chat"}));
    EXPECT_EQ(namesOf(norva::test::clientopcodes::Attack), QStringList({"hunting", "bestiary", "battle"}));
    EXPECT_EQ(namesOf(norva::test::clientopcodes::RequestResourceBalance),
              QStringList({"bestiary", "tournament", "forge", "prey", "resources"}));
    EXPECT_EQ(namesOf(norva::test::clientopcodes::UseOnCreature), QStringList({"hunting", "spells"}));
    EXPECT_EQ(namesOf(norva::test::clientopcodes::UseObject),
              QStringList({"depot", "containers", "imbuing", "forge", "market", "objects"}));
    EXPECT_EQ(namesOf(norva::test::clientopcodes::MoveObject), QStringList({"depot", "containers", "objects"}));
}

} // namespace
