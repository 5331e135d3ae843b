#pragma once

#include <QString>

namespace norva::test
{

// The accounts every sign-in to the local world uses, in one place.
struct TLocalWorldAccount
{
    // The example account that the login service serves (loginservice/example-accounts.json):
    // the real program signs in with it through its start screen.
    static QString exampleEMail() { return QStringLiteral("player@local"); }
    static QString examplePassword() { return QStringLiteral("player"); }
    // The example account whose login reply asks for the returner reward notice.
    static QString returnerEMail() { return QStringLiteral("returner@local"); }
    // The example account whose login reply lists a due character-trade payment.
    static QString duePaymentEMail() { return QStringLiteral("debtor@local"); }

    // The account of the clients and links that a test runs in its own process, which queue the
    // character's session as the login's character list would: its e-mail, password, the world
    // it plays in, that world's session key and its first character.
    static QString testEMail() { return QStringLiteral("player@example.org"); }
    static QString testPassword() { return QStringLiteral("secret"); }
    static QString testWorldName() { return QStringLiteral("Lumen"); }
    static QString testSessionKey() { return QStringLiteral("session-key"); }
    static QString testCharacterName() { return QStringLiteral("Aria"); }
};

} // namespace norva::test
