#include "shared/clientid.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(ClientID, IsTheSaltedHashOfTheHardwareAddresses)
{
    const QByteArray saltOnly = QCryptographicHash::hash(shared::CLIENT_ID_SALT, QCryptographicHash::Sha1).toHex();
    EXPECT_EQ(shared::computeClientID({}), QString::fromLatin1(saltOnly));
    EXPECT_EQ(QByteArray(shared::CLIENT_ID_SALT).size(), 36);

    const QByteArray withAddresses =
        QCryptographicHash::hash(QByteArray(shared::CLIENT_ID_SALT) + "00:11:22:33:44:55" + "" + "AA:BB:CC:DD:EE:FF",
                                 QCryptographicHash::Sha1)
            .toHex();
    EXPECT_EQ(shared::computeClientID({"00:11:22:33:44:55", "", "AA:BB:CC:DD:EE:FF"}),
              QString::fromLatin1(withAddresses));
    // The order of the interfaces matters.
    EXPECT_NE(shared::computeClientID({"00:11:22:33:44:55", "AA:BB:CC:DD:EE:FF"}),
              shared::computeClientID({"AA:BB:CC:DD:EE:FF", "00:11:22:33:44:55"}));
}

TEST(ClientID, IsFortyLowerCaseHexadecimalCharactersAndStable)
{
    const QString clientID = shared::getClientID();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{40}$").match(clientID).hasMatch()) << clientID.toStdString();
    EXPECT_EQ(shared::getClientID(), clientID);
}

TEST(OperatingSystemType, FollowsTheProductAndKernelType)
{
    using shared::EOperatingSystemType;
    EXPECT_EQ(shared::operatingSystemFromSysInfo("windows", "winnt"), EOperatingSystemType::Windows);
    EXPECT_EQ(shared::operatingSystemFromSysInfo("osx", "darwin"), EOperatingSystemType::MacOS);
    EXPECT_EQ(shared::operatingSystemFromSysInfo("darwin", "darwin"), EOperatingSystemType::MacOS);
    EXPECT_EQ(shared::operatingSystemFromSysInfo("debian", "linux"), EOperatingSystemType::Linux);
    EXPECT_EQ(shared::operatingSystemFromSysInfo("freebsd", "freebsd"), EOperatingSystemType::Unknown);
    EXPECT_EQ(shared::detectOperatingSystem(), EOperatingSystemType::Linux);
    EXPECT_EQ(static_cast<int>(EOperatingSystemType::Linux), 3);
}
