#pragma once

#include "client/gameclient.h"
#include "config/clientoptions.h"
#include "config/norvaconfig.h"
#include "shared/clockservice.h"
#include "shared/downloadpool.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "shared/qnetworkaccessmanagerwrapper.h"
#include "support/tempinstallation.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQuickItem>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace norva::test
{

// A file-system helper whose tutorial catalog is the test's document when the test sets one, and
// the catalog the program ships otherwise.
class TCatalogFileSystemHelper : public norva::shared::TNorvaFileSystemHelper
{
public:
    using TNorvaFileSystemHelper::TNorvaFileSystemHelper;
    QJsonDocument readTutorialCatalog() const override
    {
        return tutorialCatalog ? *tutorialCatalog : TNorvaFileSystemHelper::readTutorialCatalog();
    }
    std::optional<QJsonDocument> tutorialCatalog;
};

// What a game client is made from, on a temporary installation. Files the test wants in the
// installation (config.ini, markers, assets) are written before the client is made.
struct TGameClientParts
{
    TTempInstallation installation;
    std::shared_ptr<TCatalogFileSystemHelper> pFileSystemHelper;
    std::shared_ptr<norva::config::TNorvaConfig> pConfig;
    std::shared_ptr<norva::config::TClientOptions> pOptions;
    std::shared_ptr<::shared::TDownloadPool> pDownloadPool;
    QQmlEngine engine;
    QQuickItem placeholder;

    // The asset loader goes through deleteLater: its worker threads end here, with the test.
    ~TGameClientParts() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void makeServices()
    {
        pFileSystemHelper = std::make_shared<TCatalogFileSystemHelper>(installation.baseDirectory(),
                                                                       std::make_shared<::shared::TFileSystemHelper>());
        pConfig = std::make_shared<norva::config::TNorvaConfig>(pFileSystemHelper);
        pOptions = std::make_shared<norva::config::TClientOptions>(pFileSystemHelper);
        pDownloadPool = std::make_shared<::shared::TDownloadPool>(
            1, std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()));
    }

    template <typename TClient = norva::client::TGameClient, typename... TArguments>
    std::unique_ptr<TClient> makeClient(TArguments&&... Arguments)
    {
        if (!pFileSystemHelper)
        {
            makeServices();
        }
        return std::make_unique<TClient>(std::forward<TArguments>(Arguments)..., &engine, &placeholder,
                                         pFileSystemHelper, pOptions, pConfig, pDownloadPool);
    }
};

// A clock that stands still until the test moves it; the wall time moves with it from the start
// of the epoch.
class TSteppedClock : public ::shared::TClockService
{
public:
    std::atomic<int64_t> nanoseconds{0};

    QDateTime currentDateTime() const override
    {
        return QDateTime::fromMSecsSinceEpoch(nanoseconds / 1'000'000, Qt::UTC);
    }

protected:
    int64_t elapsedTimerNanoseconds() const override { return nanoseconds; }
};

// A game client, or a test's own kind of one, on a manual clock.
template <typename TClient = norva::client::TGameClient>
class TSteppedClockClient : public TClient
{
public:
    using TClient::TClient;
    std::shared_ptr<TSteppedClock> pClock = std::make_shared<TSteppedClock>();

protected:
    std::shared_ptr<::shared::TClockService> createClockService() override { return pClock; }
};

} // namespace norva::test

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace norva::test
{

// Expects Call to throw std::logic_error with exactly Text.
inline void expectLogicError(const std::function<void()>& Call, const std::string& Text)
{
    try
    {
        Call();
        ADD_FAILURE() << "no exception; expected: " << Text;
    }
    catch (const std::logic_error& Error)
    {
        EXPECT_EQ(std::string(Error.what()), Text);
    }
}

} // namespace norva::test
