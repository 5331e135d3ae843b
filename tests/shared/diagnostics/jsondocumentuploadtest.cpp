// JSON documents posted to a real HTTP server on the loopback, and the evaluation of its replies
// by the web services' error convention.
#include "shared/jsondocumenthttppostsender.h"
#include "shared/jsondocumentuploaderbase.h"
#include "support/httpserver/httptestserver.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace
{

using norva::test::THttpResponse;
using norva::test::THttpTestServer;

// A loopback URL on which nothing listens.
QUrl closedPortUrl()
{
    QTcpServer Server;
    Server.listen(QHostAddress::LocalHost, 0);
    const quint16 Port = Server.serverPort();
    Server.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/closed").arg(Port));
}

TEST(JsonDocumentUpload, PostsTheCompactDocumentWithTheServiceHeaders)
{
    THttpTestServer Server;
    ASSERT_TRUE(Server.isListening());
    Server.setRoute("/service", 200, R"({"errorCode":0})");
    auto pSender = std::make_shared<shared::TJsonDocumentHttpPostSender>();
    shared::TJsonDocumentUploaderBase Uploader(nullptr, pSender);
    QSignalSpy Finished(&Uploader, &shared::TJsonDocumentUploaderBase::finished);

    const QJsonObject Request{{"type", "news"}, {"count", 2}, {"items", QJsonArray{1, "two"}}, {"text", "a b"}};
    Uploader.upload(Server.url("/service"), QJsonDocument(Request));
    ASSERT_TRUE(Finished.wait(10000));

    ASSERT_EQ(Server.requests().size(), 1u);
    const auto& Received = Server.requests().front();
    EXPECT_EQ(Received.method, "POST");
    EXPECT_EQ(Received.header("Content-Type"), "application/json");
    EXPECT_EQ(Received.header("Content-Disposition"), "form-data; name=\"metadata\"");
    EXPECT_EQ(Received.body, R"({"count":2,"items":[1,"two"],"text":"a b","type":"news"})");
    EXPECT_TRUE(Finished.front().at(0).toBool());
}

TEST(JsonDocumentUpload, RepliesAreJudgedByTheServiceConvention)
{
    THttpTestServer Server;
    ASSERT_TRUE(Server.isListening());
    auto pSender = std::make_shared<shared::TJsonDocumentHttpPostSender>();
    shared::TJsonDocumentUploaderBase Uploader(nullptr, pSender);

    struct TCase
    {
        const char* name;
        int status;
        QByteArray body;
        bool closedPort;
        bool success;
        int32_t code;
        // Null: any non-empty text.
        const char* message;
        bool documentDelivered;
    };
    // One uploader for all cases in a row: every reply resets what the one before left.
    const TCase Cases[] = {
        {"service error", 200, R"({"errorCode":3,"errorMessage":"x"})", false, false, 3, "x", true},
        {"success resets the error", 200, R"({"errorCode":0,"session":{}})", false, true, 0, "", true},
        {"not json", 200, "<html>", false, false, -100, nullptr, false},
        {"empty object", 200, "{}", false, true, 0, "", true},
        {"empty body", 200, "", false, false, -100, nullptr, false},
        {"code as text", 200, R"({"errorCode":"5"})", false, true, 0, "", true},
        {"code not whole", 200, R"({"errorCode":2.5})", false, true, 0, "", true},
        {"array", 200, "[1,2]", false, true, 0, "", true},
        {"error without message", 200, R"({"errorCode":-7,"errorMessage":4})", false, false, -7, "", true},
        {"http status", 500, R"({"errorCode":0})", false, false, 0, nullptr, false},
        {"connection refused", 200, "", true, false, 0, nullptr, false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        Server.setRoute("/service", Case.status, Case.body);
        QSignalSpy Finished(&Uploader, &shared::TJsonDocumentUploaderBase::finished);
        Uploader.upload(Case.closedPort ? closedPortUrl() : Server.url("/service"), QJsonDocument(QJsonObject{}));
        ASSERT_TRUE(Finished.wait(10000));
        ASSERT_EQ(Finished.size(), 1);
        EXPECT_EQ(Finished.front().at(0).toBool(), Case.success);
        const QJsonDocument Reply = Finished.front().at(1).value<QJsonDocument>();
        if (Case.documentDelivered)
        {
            EXPECT_EQ(Reply, QJsonDocument::fromJson(Case.body));
        }
        else
        {
            EXPECT_TRUE(Reply.isNull());
        }
        EXPECT_EQ(Uploader.getLastErrorCode(), Case.code);
        if (Case.message != nullptr)
        {
            EXPECT_EQ(Uploader.getLastErrorString(), QString::fromUtf8(Case.message));
        }
        else
        {
            EXPECT_FALSE(Uploader.getLastErrorString().isEmpty());
        }
    }
}

TEST(JsonDocumentUpload, OverlappingRequestsEachReportOnce)
{
    THttpTestServer Server;
    THttpResponse Slow;
    Slow.body = R"({"errorCode":9,"errorMessage":"slow"})";
    Slow.hold = true;
    Server.setRoute("/slow", Slow);
    Server.setRoute("/fast", 200, R"({"errorCode":0})");
    auto pSender = std::make_shared<shared::TJsonDocumentHttpPostSender>();
    shared::TJsonDocumentUploaderBase Uploader(nullptr, pSender);
    std::vector<std::pair<bool, int32_t>> Outcomes;
    QObject::connect(&Uploader, &shared::TJsonDocumentUploaderBase::finished,
                     [&](bool Success, const QJsonDocument&)
                     { Outcomes.emplace_back(Success, Uploader.getLastErrorCode()); });

    Uploader.upload(Server.url("/slow"), QJsonDocument(QJsonObject{}));
    ASSERT_TRUE(Server.waitForHeld(1));
    Uploader.upload(Server.url("/fast"), QJsonDocument(QJsonObject{}));
    QSignalSpy Finished(&Uploader, &shared::TJsonDocumentUploaderBase::finished);
    ASSERT_TRUE(Finished.wait(10000));
    Server.releaseHeld("/slow");
    ASSERT_TRUE(Finished.wait(10000));

    // The values read in the slot belong to the reply being reported.
    const std::vector<std::pair<bool, int32_t>> Expected{{true, 0}, {false, 9}};
    EXPECT_EQ(Outcomes, Expected);
}

} // namespace
