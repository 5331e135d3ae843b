#pragma once

// A test of the real game client with a live session on the local world's server: the world starts
// (after the test's prepareWorld), the client loads the world's generated asset set and signs in,
// and the test begins once the character has entered the world.
#include "gameclienttestsupport.h"

#include "client/session/gameservergamesession.h"
#include "support/clientprocess.h"
#include "support/localworldsignin/localworldsignin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace norva::test
{

class TLocalWorldSessionTest : public ::testing::Test
{
protected:
    // Changes to the world's description before its server starts.
    virtual void prepareWorld() {}

    void SetUp() override
    {
        prepareWorld();
        ASSERT_NO_THROW(localWorld.startServer());
        localWorld.prepareInstallation(parts.installation);
        client = parts.makeClient();
        // The game window's objects hear of a session only when they exist at its hand-over.
        ASSERT_TRUE(TLocalWorldSignIn::startWithGameWindow(*client));
        session = localWorld.signIn(*client);
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(localWorld.waitForWorldEntries(1, 15000));
    }

    void TearDown() override
    {
        if (client)
        {
            client->setCurrentGameSession(nullptr);
        }
        session.reset();
        client.reset();
    }

    static bool waitFor(const std::function<bool()>& Condition)
    {
        return norva::test::waitWithEvents(Condition, 15000);
    }

    TLocalWorldSignIn localWorld;
    TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
    std::shared_ptr<norva::client::TGameserverGameSession> session;
};

} // namespace norva::test
