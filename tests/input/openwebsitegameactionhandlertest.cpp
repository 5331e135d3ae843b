#include "input/openwebsitegameactionhandler.h"
#include "input/actions/gameactionopengetpremiumurl.h"
#include "input/actions/gameactionopensurveyurl.h"
#include "input/actions/gameactionopenurl.h"
#include "input/actions/gameactionsimple.h"

#include "config/norvaconfig.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace norva::test
{
namespace
{

// Takes the place of the system browser for web addresses.
class TBrowser : public QObject
{
    Q_OBJECT

public slots:
    void openUrl(const QUrl& Url) { opened.push_back(Url); }

public:
    std::vector<QUrl> opened;
};

class OpenWebsiteGameActionHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* scheme : {"http", "https", "file"})
        {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &Browser, "openUrl");
        }
    }

    void TearDown() override
    {
        for (const char* scheme : {"http", "https", "file"})
        {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    std::shared_ptr<norva::input::TOpenWebsiteGameActionHandler> makeHandler(const QByteArray& UrlsSection)
    {
        Installation.writeFile(QStringLiteral("conf/config.ini"), "[URLS]\n" + UrlsSection);
        auto helper = std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
        return std::make_shared<norva::input::TOpenWebsiteGameActionHandler>(
            std::make_shared<norva::config::TNorvaConfig>(helper));
    }

    // Handles the action and returns what the browser was asked to open on the next turn.
    std::vector<QUrl> open(norva::input::TOpenWebsiteGameActionHandler& Handler,
                           std::shared_ptr<norva::input::IGameAction> Action)
    {
        Browser.opened.clear();
        Handler.handleGameAction(std::move(Action));
        EXPECT_TRUE(Browser.opened.empty()) << "opened inside the routing";
        QCoreApplication::processEvents();
        return Browser.opened;
    }

    TTempInstallation Installation;
    TBrowser Browser;
};

TEST_F(OpenWebsiteGameActionHandlerTest, OpensTheConfiguredPagesOnTheNextTurn)
{
    auto handler = makeHandler("manualUrl=https://manual.example/read\n"
                               "getPremiumUrl=https://shop.example/premium?offer=\n"
                               "limesurveyUrl=https://survey.example/\n"
                               "orlwickUrl=https://orlwick.example/\n");
    using norva::input::TGameActionSimple;
    EXPECT_EQ(open(*handler, std::make_shared<TGameActionSimple>(177)),
              std::vector<QUrl>{QUrl("https://manual.example/read")});
    EXPECT_EQ(open(*handler, std::make_shared<TGameActionSimple>(176)),
              std::vector<QUrl>{QUrl("https://orlwick.example/")});
    EXPECT_EQ(open(*handler, std::make_shared<norva::input::TGameActionOpenGetPremiumUrl>(42)),
              std::vector<QUrl>{QUrl("https://shop.example/premium?offer=42")});
    // The token cannot add parts of its own to the address.
    EXPECT_EQ(open(*handler, std::make_shared<norva::input::TGameActionOpenSurveyUrl>(7, "a b&admin=1#x")),
              std::vector<QUrl>{QUrl("https://survey.example/7/lang-en?token=a%20b%26admin%3D1%23x")});
    EXPECT_TRUE(open(*handler, std::make_shared<TGameActionSimple>(187)).empty());
    EXPECT_TRUE(open(*handler, std::make_shared<TGameActionSimple>(170)).empty());
}

TEST_F(OpenWebsiteGameActionHandlerTest, MissingKeysFallBackToTheHomePageExceptTheOrlwickPage)
{
    auto handler = makeHandler("");
    const QUrl home = norva::config::TNorvaConfig::getProductHomePageUrl();
    for (int type : {172, 173, 174, 175, 177, 178, 180, 181, 182, 183, 184, 185})
    {
        EXPECT_EQ(open(*handler, std::make_shared<norva::input::TGameActionSimple>(type)), std::vector<QUrl>{home})
            << "type " << type;
    }
    EXPECT_TRUE(open(*handler, std::make_shared<norva::input::TGameActionSimple>(176)).empty());
}

TEST_F(OpenWebsiteGameActionHandlerTest, OpensOnlyWebAddressesOfLinks)
{
    auto handler = makeHandler("");
    EXPECT_EQ(open(*handler, std::make_shared<norva::input::TGameActionOpenUrl>("https://news.example/a b")),
              std::vector<QUrl>{QUrl("https://news.example/a%20b")});
    EXPECT_TRUE(open(*handler, std::make_shared<norva::input::TGameActionOpenUrl>("file:///etc/passwd")).empty());
    EXPECT_TRUE(open(*handler, std::make_shared<norva::input::TGameActionOpenUrl>("")).empty());
}

} // namespace
} // namespace norva::test

#include "openwebsitegameactionhandlertest.moc"
