// The option-usage document, sent once per uploader to a real HTTP server.
#include "config/clientoptionsuploader.h"
#include "shared/clientid.h"
#include "shared/jsondocumenthttppostsender.h"
#include "support/httpserver/httptestserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>

namespace
{

void idle(int Milliseconds)
{
    QElapsedTimer Timer;
    Timer.start();
    while (Timer.elapsed() < Milliseconds)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

TEST(ClientOptionsUploader, SendsTheOptionsOncePerUploader)
{
    norva::test::THttpTestServer Server;
    Server.setRoute("/usage", 200, "{}");
    const QByteArray Options = "eJyrVkrLz1eyUlAqS8wpTVWqBQAxkAVw";

    norva::config::TClientOptionsUploader Uploader(Server.url("/usage"),
                                                   std::make_shared<shared::TJsonDocumentHttpPostSender>());
    Uploader.uploadOnce("player@example.org", Options);
    // A second session in the same run sends nothing.
    Uploader.uploadOnce("player@example.org", Options);
    ASSERT_TRUE(Server.waitForRequests(1));
    idle(200);
    ASSERT_EQ(Server.requests().size(), 1u);
    EXPECT_EQ(Server.requests().front().header("content-type"), "application/json");
    const QJsonObject Document = QJsonDocument::fromJson(Server.requests().front().body).object();
    EXPECT_EQ(Document.keys(), QStringList({"account", "clientID", "config", "dataType"}));
    EXPECT_EQ(Document.value("account").toString(), "player@example.org");
    EXPECT_EQ(Document.value("clientID").toString(), shared::getClientID());
    EXPECT_EQ(Document.value("config").toString(), QString::fromLatin1(Options));
    EXPECT_TRUE(Document.value("dataType").isDouble());
    EXPECT_EQ(Document.value("dataType").toInt(), 4);

    // Tracking switched off and on again by later logins: a new uploader sends once more.
    norva::config::TClientOptionsUploader Later(Server.url("/usage"),
                                                std::make_shared<shared::TJsonDocumentHttpPostSender>());
    Later.uploadOnce("player@example.org", Options);
    ASSERT_TRUE(Server.waitForRequests(2));
}

} // namespace
