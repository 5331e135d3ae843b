#include "sessiondump/sessiondumpcatalog.h"
#include "sessiondump/sessiondumpcatalogloader.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::sessiondump::TSessiondumpCatalog;
using norva::sessiondump::TSessiondumpCatalogLoader;

TSessiondumpCatalog parse(const char* Json)
{
    TSessiondumpCatalog Catalog;
    Catalog.fromJson(QJsonDocument::fromJson(QByteArray(Json)));
    return Catalog;
}

TEST(SessiondumpCatalog, ReadsEveryEntryFieldInOrder)
{
    const TSessiondumpCatalog Catalog = parse(R"({"autoplayIndex": 1, "sessiondumps": [
        {"url": "http://127.0.0.1/a.dmp", "filesize": 1234, "durationMilliseconds": 65000,
         "hints": "http://127.0.0.1/a.json"},
        {"url": "http://127.0.0.1/b dump.dmp"}]})");
    ASSERT_EQ(Catalog.entries.size(), 2u);
    EXPECT_EQ(Catalog.autoplayIndex, 1);
    const auto& First = Catalog.entries[0];
    EXPECT_EQ(First.url, QUrl("http://127.0.0.1/a.dmp"));
    EXPECT_EQ(First.hintsUrl, QUrl("http://127.0.0.1/a.json"));
    EXPECT_EQ(First.fileSize, 1234);
    EXPECT_EQ(First.duration, 65000);
    EXPECT_TRUE(First.hasHints);
    EXPECT_EQ(First.characterNumber, 0);
    // Parsed leniently: the space is taken as part of the path.
    EXPECT_EQ(Catalog.entries[1].url.path(), "/b dump.dmp");
}

TEST(SessiondumpCatalog, MissingOrMistypedValuesReadAsDefaults)
{
    struct Case
    {
        const char* name;
        const char* json;
        size_t entries;
    };
    const Case Cases[] = {
        {"only a url", R"({"sessiondumps": [{"url": "http://x/a"}]})", 1},
        {"empty hints", R"({"sessiondumps": [{"url": "http://x/a", "hints": ""}]})", 1},
        {"fractional duration", R"({"sessiondumps": [{"durationMilliseconds": 1.5, "filesize": "12"}]})", 1},
        {"element not an object", R"({"sessiondumps": [17]})", 1},
        {"sessiondumps an object", R"({"sessiondumps": {"url": "http://x/a"}})", 0},
        {"no sessiondumps", R"({})", 0},
        {"document an array", R"([{"url": "http://x/a"}])", 0},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(C.name);
        const TSessiondumpCatalog Catalog = parse(C.json);
        ASSERT_EQ(Catalog.entries.size(), C.entries);
        EXPECT_EQ(Catalog.autoplayIndex, -1);
        for (const auto& Entry : Catalog.entries)
        {
            EXPECT_EQ(Entry.fileSize, 0);
            EXPECT_EQ(Entry.duration, 0);
            EXPECT_FALSE(Entry.hasHints);
            EXPECT_TRUE(Entry.hintsUrl.isEmpty());
        }
    }
}

struct LogCapture
{
    LogCapture()
    {
        s_Lines.clear();
        m_Previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(m_Previous); }
    static void handle(QtMsgType Type, const QMessageLogContext&, const QString& Text)
    {
        if (Type == QtCriticalMsg)
            s_Lines << Text;
    }
    static inline QStringList s_Lines;
    QtMessageHandler m_Previous = nullptr;
};

TEST(SessiondumpCatalog, LoaderEmitsParsedCatalogAndOnlyLogsFailures)
{
    TSessiondumpCatalogLoader Loader;
    QSignalSpy Spy(&Loader, &TSessiondumpCatalogLoader::catalogAvailable);
    LogCapture Log;
    const QUrl Url("http://127.0.0.1:8080/catalog.json");

    Loader.onDownloadSuccess(Url, R"({"sessiondumps": [{"url": "http://x/a", "hints": "http://x/h"}]})");
    ASSERT_EQ(Spy.count(), 1);
    const auto pCatalog = Spy.at(0).at(0).value<std::shared_ptr<TSessiondumpCatalog>>();
    ASSERT_TRUE(pCatalog);
    ASSERT_EQ(pCatalog->entries.size(), 1u);
    EXPECT_TRUE(pCatalog->entries[0].hasHints);
    EXPECT_EQ(pCatalog->autoplayIndex, -1);

    Loader.onDownloadSuccess(Url, "{\"sessiondumps\": [");
    Loader.onDownloadFailed(Url, QNetworkReply::ContentNotFoundError, "Not Found");
    EXPECT_EQ(Spy.count(), 1);
    EXPECT_EQ(
        Log.s_Lines,
        QStringList({"Sessiondump catalog 'http://127.0.0.1:8080/catalog.json' could not be parsed to json",
                     "Sessiondump catalog 'http://127.0.0.1:8080/catalog.json' could not be downloaded: Not Found"}));
}

} // namespace
