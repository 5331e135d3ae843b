#include "config/norvaconfig.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace
{

using norva::config::TNorvaConfig;
using norva::test::TTempInstallation;

class NorvaConfigTest : public testing::Test
{
protected:
    std::shared_ptr<TNorvaConfig> makeConfig() const
    {
        auto Helper = std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            m_Installation.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
        return std::make_shared<TNorvaConfig>(Helper);
    }

    QVariant storedValue(const QString& Key) const
    {
        QSettings Settings(m_Installation.path("conf/config.ini"), QSettings::IniFormat);
        return Settings.value(Key);
    }

    TTempInstallation m_Installation;
};

TEST_F(NorvaConfigTest, EmbeddedDefaultsWithoutConfCopy)
{
    const auto Config = makeConfig();
    EXPECT_EQ(Config->getUIntValueAtLeast("GRAPHICS", "qsgAtlasWidth", 2048, 512), 4096u);
    EXPECT_EQ(Config->getUIntValueAtLeast("GRAPHICS", "qsgAtlasHeight", 2048, 512), 4096u);
    EXPECT_EQ(Config->getFpsHistorySampleRate(), 30000);
    EXPECT_EQ(Config->getFpsHistoryUploadRate(), 300);
    EXPECT_EQ(Config->getMaximumNumberOfEffects(), 400u);
    EXPECT_EQ(Config->getMissileFlyDelay(), 150);
    EXPECT_EQ(Config->getNumericalEffectDisplayDuration(), 1000);
    EXPECT_EQ(Config->getNumericalEffectMergeDuration(), 100);
    EXPECT_EQ(Config->getTemporaryMarkDisplayDuration(), 1000);
    EXPECT_EQ(Config->getStringValue("GRAPHICS", "renderLoopType", "x"), QString("basic"));
    EXPECT_EQ(Config->getUIntValueAtLeast("NETWORK", "maxConcurrentDownloads", 5, 1), 5u);
    EXPECT_DOUBLE_EQ(Config->getMinPercentageOfCurrentMovementBeforeSendNext(), 1.0);
    EXPECT_EQ(Config->getMaxMillisecondsToFinishCurrentMovementBeforeSendNext(), 0);
    EXPECT_EQ(Config->getUIntValueAtLeast("CHAT", "maxChatBacklogLength", 1000, 5), 1000u);
    EXPECT_TRUE(Config->getClientWebServiceUrl().isValid());
    // Keys the embedded copy does not have take the code's defaults.
    EXPECT_EQ(Config->getMillisecondsForAmbientLightChange(), 10200);
    EXPECT_EQ(Config->getUIntValue("GRAPHICS", "spritesheetCacheSize", 123), 123u);
    EXPECT_FALSE(Config->getBoolValue("DEBUG", "showSpeechBubbleBoundingRect", false));
    EXPECT_EQ(Config->getUIntValue("DEBUG", "simulatedGameserverLag", 0), 0u);
    // Nothing is written anywhere for the embedded copy.
    EXPECT_FALSE(QFile::exists(m_Installation.path("conf/config.ini")));
}

TEST_F(NorvaConfigTest, BoundsAreWrittenBackIntoTheConfCopy)
{
    m_Installation.writeFile("conf/config.ini", "[GRAPHICS]\n"
                                                "maximumNumberOfEffects=5000\n"
                                                "qsgAtlasWidth=100\n"
                                                "qsgAtlasHeight=600\n"
                                                "renderLoopType=anything at all\n"
                                                "[FPSHISTORY]\n"
                                                "sampleRateMsec=-5\n"
                                                "uploadRateSec=0\n"
                                                "[NETWORK]\n"
                                                "maxConcurrentDownloads=many\n"
                                                "[DEBUG]\n"
                                                "simulatedGameserverLag=250\n"
                                                "showSpeechBubbleBoundingRect=true\n");
    {
        const auto Config = makeConfig();
        struct TCase
        {
            const char* Key;
            qlonglong Read;
            qlonglong Stored;
        };
        const TCase Cases[] = {
            {"GRAPHICS/maximumNumberOfEffects", Config->getMaximumNumberOfEffects(), 800},
            {"GRAPHICS/qsgAtlasWidth", Config->getUIntValueAtLeast("GRAPHICS", "qsgAtlasWidth", 2048, 512), 512},
            {"GRAPHICS/qsgAtlasHeight", Config->getUIntValueAtLeast("GRAPHICS", "qsgAtlasHeight", 2048, 512), 600},
            {"FPSHISTORY/sampleRateMsec", Config->getFpsHistorySampleRate(), 100},
            {"FPSHISTORY/uploadRateSec", Config->getFpsHistoryUploadRate(), 1},
            // A value that is no number reads as 0, and the bound then applies to that 0.
            {"NETWORK/maxConcurrentDownloads", Config->getUIntValueAtLeast("NETWORK", "maxConcurrentDownloads", 5, 1),
             1},
        };
        for (const TCase& Case : Cases)
        {
            EXPECT_EQ(Case.Read, Case.Stored) << Case.Key;
        }
        EXPECT_EQ(Config->getStringValue("GRAPHICS", "renderLoopType", "basic"), QString("anything at all"));
        EXPECT_EQ(Config->getUIntValue("DEBUG", "simulatedGameserverLag", 0), 250u);
        EXPECT_TRUE(Config->getBoolValue("DEBUG", "showSpeechBubbleBoundingRect", false));
        // A section the copy lacks entirely gives the defaults of all its keys.
        EXPECT_EQ(Config->getUIntValueAtLeast("CHAT", "maxChatBacklogLength", 1000, 5), 1000u);
        EXPECT_EQ(Config->getMissileFlyDelay(), 150);
    }
    EXPECT_EQ(storedValue("GRAPHICS/maximumNumberOfEffects").toLongLong(), 800);
    EXPECT_EQ(storedValue("GRAPHICS/qsgAtlasWidth").toLongLong(), 512);
    EXPECT_EQ(storedValue("GRAPHICS/qsgAtlasHeight").toLongLong(), 600);
    EXPECT_EQ(storedValue("FPSHISTORY/sampleRateMsec").toLongLong(), 100);
    EXPECT_EQ(storedValue("FPSHISTORY/uploadRateSec").toLongLong(), 1);
    EXPECT_EQ(storedValue("NETWORK/maxConcurrentDownloads").toLongLong(), 1);
    // Keys that were not read stay absent.
    EXPECT_FALSE(storedValue("CHAT/maxChatBacklogLength").isValid());
}

// The movement pacing is read as it stands, without bounds: a negative lead lengthens the wait
// before each next step instead of reading as no lead at all.
TEST_F(NorvaConfigTest, MovementPacingIsReadAsWritten)
{
    m_Installation.writeFile("conf/config.ini", "[MOVEMENT]\n"
                                                "maxMillisecondsToFinishCurrentMovementBeforeSendNext=-40\n"
                                                "minPercentageOfCurrentMovementBeforeSendNext=0.5\n");
    const auto Config = makeConfig();
    EXPECT_EQ(static_cast<int64_t>(Config->getMaxMillisecondsToFinishCurrentMovementBeforeSendNext()), -40);
    EXPECT_DOUBLE_EQ(Config->getMinPercentageOfCurrentMovementBeforeSendNext(), 0.5);
    m_Installation.writeFile("conf/config.ini", "[MOVEMENT]\nmaxMillisecondsToFinishCurrentMovementBeforeSendNext=120\n");
    EXPECT_EQ(static_cast<int64_t>(makeConfig()->getMaxMillisecondsToFinishCurrentMovementBeforeSendNext()), 120);
}

TEST_F(NorvaConfigTest, GameserverRsaPublicKeyIsA1024BitModulusAndCanBeConfigured)
{
    // The embedded default and the code's default are the same key.
    const QByteArray EmbeddedKey = makeConfig()->getGameserverRsaPublicKey();
    EXPECT_EQ(EmbeddedKey.size(), 128);
    EXPECT_NE(static_cast<unsigned char>(EmbeddedKey.at(0)) & 0x80, 0);
    m_Installation.writeFile("conf/config.ini", "[NETWORK]\nmaxConcurrentDownloads=5\n");
    EXPECT_EQ(makeConfig()->getGameserverRsaPublicKey(), EmbeddedKey);

    const QByteArray OwnKey = QByteArray("C0FFEE01").repeated(32);
    m_Installation.writeFile("conf/config.ini", "[NETWORK]\ngameserverRsaPublicKey=" + OwnKey + "\n");
    EXPECT_EQ(makeConfig()->getGameserverRsaPublicKey(), QByteArray::fromHex(OwnKey));
}

// A key the login could not encrypt with is refused where config.ini is read, not when the login
// block is built: the session start then reports the setting instead of failing on its own.
TEST_F(NorvaConfigTest, AnUnusableGameserverRsaPublicKeyReadsAsNoKey)
{
    struct TCase
    {
        const char* Name;
        QByteArray Text;
    };
    const TCase Cases[] = {
        {"too short, though a valid key", "C0FFEE01"},
        {"even modulus", QByteArray("C0FFEE02").repeated(32)},
        {"1032 bits", QByteArray("C0FFEE01").repeated(32) + "01"},
        {"top bit clear", "40" + QByteArray("FFEE01C0").repeated(31) + "FFEE01"},
        {"not hexadecimal", QByteArray("C0FFEE0Z").repeated(32)},
        {"odd number of digits", QByteArray("C0FFEE01").repeated(32) + "1"},
        {"empty", ""},
    };
    for (const TCase& Case : Cases)
    {
        m_Installation.writeFile("conf/config.ini", "[NETWORK]\ngameserverRsaPublicKey=" + Case.Text + "\n");
        EXPECT_TRUE(makeConfig()->getGameserverRsaPublicKey().isEmpty()) << Case.Name;
    }
}

TEST(NorvaConfigEmbedded, DefaultFileHasEverySectionInOrder)
{
    QFile Embedded(":/conf/config.ini");
    ASSERT_TRUE(Embedded.open(QIODevice::ReadOnly));
    const QByteArray Content = Embedded.readAll();
    int Position = 0;
    for (const char* Section : {"[URLS]", "[GRAPHICS]", "[FPSHISTORY]", "[NETWORK]", "[MOVEMENT]", "[CHAT]"})
    {
        const int Found = Content.indexOf(Section);
        ASSERT_GE(Found, Position) << Section;
        Position = Found;
    }
    EXPECT_TRUE(Content.contains(";spritesheetCacheSize=350\r\n"));
    EXPECT_TRUE(Content.endsWith("maxChatInputHistoryLength=1000\r\n"));
    EXPECT_FALSE(Content.contains("[DEBUG]"));
}

} // namespace
