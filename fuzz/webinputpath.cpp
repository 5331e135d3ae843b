#include "fuzz/webinputpath.h"

#include "client/tutorialcatalogentry.h"
#include "game/boostedcreaturerequestuploader.h"
#include "game/liveinformationrequestuploader.h"
#include "news/eventsuploader.h"
#include "news/newsdata.h"
#include "news/newsdiskioasync.h"
#include "news/newsrequestuploader.h"
#include "news/newsstorage.h"
#include "sessiondump/sessiondumpcatalog.h"
#include "sessiondump/sessiondumpcatalogloader.h"
#include "shared/clockservice.h"
#include "shared/crashdumpfile.h"
#include "shared/crashreportdata.h"
#include "shared/crashreportsender/crashreportsender.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "shared/randomhints/randomhints.h"
#include "support/crashdumpbytes.h"
#include "support/httpserver/httptestserver.h"
#include "support/loginservice/clientwebservicepeer.h"
#include "support/tutorialrecorder/tutorialrecording.h"
#include "tutorial/sessiondumphints.h"
#include "tutorial/tutorialprogressuploader.h"

#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

namespace norva::test
{

namespace
{

const QUrl ServiceUrl(QStringLiteral("http://127.0.0.1/clientservices"));

// Noon of a fixed day: the event schedule file written now is today's.
class TWebInputClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return QDateTime(QDate(2026, 12, 29), QTime(12, 0), Qt::UTC); }
};

// One installation for every input, emptied before each: the fuzzer runs the readers many
// thousand times a second.
class TWebInputInstallation
{
public:
    TWebInputInstallation()
        : m_pHelper(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
              QDir(m_Root.path()), std::make_shared<::shared::TFileSystemHelper>()))
    {
        if (!m_Root.isValid())
        {
            throw std::runtime_error("no temporary installation for the web inputs");
        }
    }

    void clear() const
    {
        QDir(m_Root.filePath(QStringLiteral("cache"))).removeRecursively();
        QDir(m_Root.path()).mkpath(QStringLiteral("cache"));
    }

    static void write(const QString& Path, const QByteArray& Bytes)
    {
        QFile File(Path);
        if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(Bytes) != Bytes.size())
        {
            throw std::runtime_error("an input file cannot be written");
        }
    }

    static QByteArray read(const QString& Path)
    {
        QFile File(Path);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& helper() const { return m_pHelper; }

private:
    QTemporaryDir m_Root;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pHelper;
};

TWebInputInstallation& webInputInstallation()
{
    static TWebInputInstallation Instance;
    Instance.clear();
    return Instance;
}

// A reply body as the uploaders' sender hands it over after a request without network error.
void deliverReply(::shared::TJsonDocumentUploaderBase& Uploader, const QByteArray& Body)
{
    Uploader.::shared::TJsonDocumentUploaderBase::onFinished(QNetworkReply::NoError, QString(), Body);
}

std::string outcomes(const char* What, int Count)
{
    return Count == 1 ? std::string() : std::string(What) + ": " + std::to_string(Count) + " outcomes";
}

std::string readNews(int Reader, const QByteArray& Body)
{
    TWebInputInstallation& Files = webInputInstallation();
    auto pStorage = std::make_shared<norva::news::TNewsStorage>();
    norva::news::TNewsDiskIOAsync DiskIO(Files.helper());
    if (Reader == 0)
    {
        norva::news::TNewsRequestUploader Uploader(ServiceUrl, pStorage, nullptr, nullptr);
        int Outcomes = 0;
        QObject::connect(&Uploader, &norva::news::TNewsRequestUploader::receivedNewsEntries, pStorage.get(),
                         &norva::news::TNewsStorage::mergeReceivedNewsData);
        QObject::connect(&Uploader, &norva::news::TNewsRequestUploader::receivedNewsEntries,
                         [&Outcomes] { ++Outcomes; });
        QObject::connect(&Uploader, &norva::news::TNewsRequestUploader::newsQueryFailed, [&Outcomes] { ++Outcomes; });
        deliverReply(Uploader, Body);
        if (Outcomes != 1)
        {
            return outcomes("news reply", Outcomes);
        }
    }
    else
    {
        TWebInputInstallation::write(Files.helper()->getCompendiumFilePath(), Body);
        if (const auto pData = DiskIO.loadNewsData())
        {
            pStorage->mergeNewsDataLoadedFromDisk(pData);
        }
    }
    // What the storage holds goes to disk as on quitting and comes back whole.
    std::shared_ptr<norva::news::TNewsData> pSnapshot;
    QObject::connect(pStorage.get(), &norva::news::TNewsStorage::startSavingNewsDataToDisk,
                     [&pSnapshot](std::shared_ptr<norva::news::TNewsData> pData) { pSnapshot = std::move(pData); });
    pStorage->startSavingToDisk();
    if (!pSnapshot)
    {
        return "news: the storage handed nothing to save";
    }
    DiskIO.saveNewsData(pSnapshot);
    const auto pReloaded = DiskIO.loadNewsData();
    if (!pReloaded || pReloaded->gameNews.size() != pSnapshot->gameNews.size())
    {
        return "news: the saved compendium does not load again whole";
    }
    auto pAgain = std::make_shared<norva::news::TNewsStorage>();
    pAgain->mergeNewsDataLoadedFromDisk(pReloaded);
    return std::string();
}

std::string readEvents(int Reader, const QByteArray& Body)
{
    TWebInputInstallation& Files = webInputInstallation();
    const auto pClock = std::make_shared<TWebInputClock>();
    const QString CacheFile = Files.helper()->getEventScheduleFilePath();
    if (Reader != 0)
    {
        TWebInputInstallation::write(CacheFile, Body);
    }
    norva::news::TEventsUploader Uploader(ServiceUrl, nullptr, Files.helper(), pClock);
    int Updates = 0;
    QObject::connect(&Uploader, &norva::news::TEventsUploader::updated, [&Updates] { ++Updates; });
    if (Reader != 0)
    {
        // A file of today gives its events; any other asks the service, which is not there.
        Uploader.requestUpdate();
        return Updates <= 1 ? std::string() : outcomes("event schedule file", Updates);
    }
    deliverReply(Uploader, Body);
    if (Updates != 1)
    {
        return outcomes("events reply", Updates);
    }
    if (!QFile::exists(CacheFile))
    {
        return std::string();
    }
    // The file the reply left gives the same events on the next start of the day.
    norva::news::TEventsUploader Next(ServiceUrl, nullptr, Files.helper(), pClock);
    std::size_t Cached = 0;
    int CachedUpdates = 0;
    QObject::connect(&Next, &norva::news::TEventsUploader::updated,
                     [&](std::vector<norva::news::TEventInformation> Events)
                     {
                         ++CachedUpdates;
                         Cached = Events.size();
                     });
    Next.requestUpdate();
    if (CachedUpdates != 1 || Cached != Uploader.getEventList().size())
    {
        return "events: the schedule file of the reply gives " + std::to_string(Cached) + " events in " +
               std::to_string(CachedUpdates) + " updates, the reply " + std::to_string(Uploader.getEventList().size());
    }
    return std::string();
}

std::string readHints(int Reader, const QByteArray& Body)
{
    if (Reader == 0)
    {
        const std::vector<::shared::THint> Hints = ::shared::parseHints(Body);
        for (const ::shared::THint& Hint : Hints)
        {
            if (Hint.richText.isEmpty())
            {
                return "hints: a hint without a rich text was kept";
            }
        }
        for (const QDateTime& Now :
             {QDateTime(QDate(2026, 12, 29), QTime(12, 0), Qt::UTC), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC),
              QDateTime(QDate(9999, 12, 31), QTime(23, 59), Qt::UTC)})
        {
            ::shared::selectRandomHint(Hints, Now);
        }
        return std::string();
    }
    try
    {
        const norva::tutorial::TSessiondumpHints Hints(QJsonDocument::fromJson(Body));
        for (const auto& pHint : Hints.getHints())
        {
            if (!pHint)
            {
                return "tutorial hints: an empty hint";
            }
            pHint->takeGameActions();
        }
    }
    catch (const std::invalid_argument&)
    {
        // How the tutorial session learns that a document is broken.
    }
    return std::string();
}

std::string readReply(int Reader, const QByteArray& Body)
{
    if (Reader == 0)
    {
        norva::game::TBoostedCreatureRequestUploader Uploader(ServiceUrl, nullptr);
        int Received = 0;
        QObject::connect(&Uploader, &norva::game::TBoostedCreatureRequestUploader::boostedCreatureReceived,
                         [&Received] { ++Received; });
        deliverReply(Uploader, Body);
        if (Uploader.getRaceId() < 0)
        {
            return "boosted creature: a negative race";
        }
        return outcomes("boosted creature reply", Received);
    }
    if (Reader == 1)
    {
        norva::game::TLiveInformationRequestUploader Uploader(ServiceUrl, nullptr);
        int Received = 0;
        QObject::connect(&Uploader, &norva::game::TLiveInformationRequestUploader::newLiveInformationReceived,
                         [&Received] { ++Received; });
        deliverReply(Uploader, Body);
        if (Uploader.getPlayersOnline() < 0 || Uploader.getTwitchStreamCount() < 0 ||
            Uploader.getTwitchViewerCount() < 0 || Uploader.getYouTubeStreamCount() < 0 ||
            Uploader.getYouTubeViewerCount() < 0)
        {
            return "live information: a negative figure";
        }
        return outcomes("live information reply", Received);
    }
    norva::tutorial::TTutorialProgressUploader Uploader(nullptr, ServiceUrl, QStringLiteral("session"),
                                                        QStringLiteral("Newcomer"));
    Uploader.uploadProgress(QStringLiteral("TutorialStart"));
    deliverReply(Uploader, Body);
    return Uploader.pendingUploads() == 0 ? std::string() : "tutorial progress: the reply left an upload pending";
}

std::string readCatalog(int Reader, const QByteArray& Body)
{
    if (Reader == 0)
    {
        norva::sessiondump::TSessiondumpCatalogLoader Loader;
        int Available = 0;
        QObject::connect(&Loader, &norva::sessiondump::TSessiondumpCatalogLoader::catalogAvailable,
                         [&Available](std::shared_ptr<norva::sessiondump::TSessiondumpCatalog> pCatalog)
                         { Available += pCatalog ? 1 : 100; });
        Loader.onDownloadSuccess(QUrl(QStringLiteral("http://127.0.0.1/catalog.json")), Body);
        return Available <= 1 ? std::string() : outcomes("session-dump catalog", Available);
    }
    const auto Entry = norva::client::TTutorialCatalogEntry::readFirst(QJsonDocument::fromJson(Body));
    if (Entry && Entry->hasHints != !Entry->hintsUrl.isEmpty())
    {
        return "tutorial catalog: the hints flag disagrees with the hints address";
    }
    return std::string();
}

std::string readCrashReport(int Reader, const QByteArray& Body)
{
    if (Reader == 0)
    {
        auto pData = std::make_shared<::shared::TCrashReportData>(::shared::stringMapFromJson(Body));
        ::shared::TCrashReportSender Sender(QStringLiteral("/nonexistent/a.dmp"),
                                            QStringLiteral("/nonexistent/a.dmp.session"), pData);
        if (Sender.buildMultiPart(QByteArray(), QByteArray(), true) == nullptr)
        {
            return "crash report: no form";
        }
        return std::string();
    }
    using ::shared::TCrashDumpFile;
    const TCrashDumpFile Dump = TCrashDumpFile::read(Body);
    const QByteArray Uploaded = TCrashDumpFile::withoutStack(Body);
    const TCrashDumpFile UploadedDump = TCrashDumpFile::read(Uploaded);
    if (!UploadedDump.stack.isEmpty() || UploadedDump.stackAddress != 0)
    {
        return "crash dump: the upload carries stack bytes";
    }
    if (TCrashDumpFile::withoutStack(Uploaded) != Uploaded)
    {
        return "crash dump: what the upload carries changes when made again";
    }
    if (Dump.valid &&
        (!UploadedDump.valid || UploadedDump.signal != Dump.signal || UploadedDump.backtrace != Dump.backtrace ||
         UploadedDump.registers != Dump.registers || UploadedDump.memoryMap != Dump.memoryMap))
    {
        return "crash dump: the upload lost more than the stack";
    }
    return std::string();
}

QByteArray withReader(int Reader, const QByteArray& Bytes)
{
    return QByteArray(1, static_cast<char>(Reader)) + Bytes;
}

QByteArray compact(const QJsonObject& Object)
{
    return QJsonDocument(Object).toJson(QJsonDocument::Compact);
}

std::vector<TWebInputSeed> newsSeeds()
{
    std::vector<TWebInputSeed> Seeds;
    const struct
    {
        const char* name;
        norva::news::TNewsQueryParameters parameters;
    } Queries[] = {
        {"compendium", {0, 0, false, false}},
        {"first-page", {0, 10, false, false}},
        {"returner", {0, 10, true, true}},
        {"second-page", {10, 10, false, false}},
    };
    for (const auto& Query : Queries)
    {
        const QByteArray Reply =
            compact(TClientWebServicePeer::newsReply(norva::news::newsQueryDocument(Query.parameters).object()));
        Seeds.push_back({QStringLiteral("reply-%1").arg(QLatin1String(Query.name)), withReader(0, Reply)});
        // The compendium file the client writes after that reply.
        TWebInputInstallation& Files = webInputInstallation();
        if (readNews(0, Reply).empty())
        {
            Seeds.push_back({QStringLiteral("compendium-%1").arg(QLatin1String(Query.name)),
                             withReader(1, TWebInputInstallation::read(Files.helper()->getCompendiumFilePath()))});
        }
    }
    Seeds.push_back({QStringLiteral("reply-error"), withReader(0, R"({"errorCode":2,"errorMessage":"Bad request."})")});
    return Seeds;
}

std::vector<TWebInputSeed> eventSeeds()
{
    const QByteArray Reply = compact(TClientWebServicePeer::eventScheduleReply());
    std::vector<TWebInputSeed> Seeds{{QStringLiteral("reply"), withReader(0, Reply)}};
    TWebInputInstallation& Files = webInputInstallation();
    if (readEvents(0, Reply).empty())
    {
        Seeds.push_back({QStringLiteral("schedule-file"),
                         withReader(1, TWebInputInstallation::read(Files.helper()->getEventScheduleFilePath()))});
    }
    return Seeds;
}

std::vector<TWebInputSeed> hintSeeds()
{
    const QJsonArray StartScreen{
        QJsonObject{{"title", "Hunting"},
                    {"richText", "Bring <b>food</b> and a <a href=\"https://example.org\">map</a>."}},
        QJsonObject{{"title", "Soon"},
                    {"richText", "A feast."},
                    {"displayAfter", "2026-12-01T00:00:00Z"},
                    {"displayUntil", "2027-01-01T00:00:00Z"}},
        QJsonObject{{"title", "Server save"}, {"richText", "Back at ten."}, {"emergency", true}},
        QJsonObject{{"title", "Empty"}, {"richText", ""}},
    };
    return {
        {QStringLiteral("start-screen"), withReader(0, QJsonDocument(StartScreen).toJson(QJsonDocument::Compact))},
        {QStringLiteral("tutorial"),
         withReader(1, norva::test::localWorldTutorialHints(1200, 5400).toJson(QJsonDocument::Compact))},
    };
}

std::vector<TWebInputSeed> replySeeds()
{
    THttpTestServer Server;
    TClientWebServicePeer Service(Server);
    const QByteArray Boosted = compact(Service.answer(QJsonObject{{"type", "boostedcreature"}}));
    const QByteArray Live = compact(Service.answer(QJsonObject{{"type", "cacheinfo"}}));
    const QByteArray Refused = compact(Service.answer(QJsonObject{{"type", "unknown"}}));
    return {
        {QStringLiteral("boosted-creature"), withReader(0, Boosted)},
        {QStringLiteral("live-information"), withReader(1, Live)},
        {QStringLiteral("tutorial-progress"), withReader(2, "{}")},
        {QStringLiteral("refused"), withReader(0, Refused)},
    };
}

std::vector<TWebInputSeed> catalogSeeds()
{
    const QByteArray Shipped = TWebInputInstallation::read(QStringLiteral(NORVA_TUTORIAL_CATALOG_FILE));
    if (Shipped.isEmpty())
    {
        throw std::runtime_error("the shipped tutorial catalog does not read");
    }
    const QJsonObject Catalog{{"sessiondumps", QJsonArray{QJsonObject{{"url", "http://127.0.0.1/a.dmp"},
                                                                      {"filesize", 1234},
                                                                      {"durationMilliseconds", 56789},
                                                                      {"hints", "http://127.0.0.1/a.json"}},
                                                          QJsonObject{{"url", "b.dmp"}, {"filesize", 99}}}},
                              {"autoplayIndex", 1}};
    return {
        {QStringLiteral("session-dumps"), withReader(0, compact(Catalog))},
        {QStringLiteral("tutorial-shipped"), withReader(1, Shipped)},
        {QStringLiteral("session-dumps-shipped"), withReader(0, Shipped)},
    };
}

std::vector<TWebInputSeed> crashReportSeeds()
{
    ::shared::TCrashReportData Data;
    for (const char* Key : {"Character", "EngineID", "HardwareID", "OperatingSystem", "Position", "ProductName",
                            "Server", "Timestamp", "Version"})
    {
        Data.insert(QString::fromLatin1(Key), QStringLiteral("value of %1").arg(QLatin1String(Key)));
    }
    Data.insert(QStringLiteral("LogMessages"), QStringLiteral(R"([{"Message":"x","Timestamp":1600000000}])"));
    // A dump of each section in the handler's format.
    using ::shared::crashdump::ESectionType;
    const QByteArray Dump =
        crashDumpHeader() + crashDumpSection(ESectionType::CrashSection, QByteArray(32, '\x01')) +
        crashDumpSection(ESectionType::RegistersSection,
                         QByteArray("\x01\0\0\0\x02\0\0\0", 8) + QByteArray(16, '\x02')) +
        crashDumpSection(ESectionType::BacktraceSection, QByteArray(24, '\x03')) +
        crashDumpSection(ESectionType::StackSection, QByteArray(8, '\x04') + "password on the stack") +
        crashDumpSection(ESectionType::MemoryMapSection, "00400000-00401000 r-xp 00000000 00:00 0 client\n");
    return {
        {QStringLiteral("information"), withReader(0, Data.toJsonDocument().toJson())},
        {QStringLiteral("dump"), withReader(1, Dump)},
    };
}

} // namespace

std::string readWebInput(EWebInput Family, const QByteArray& Input)
{
    if (Input.isEmpty())
    {
        return std::string();
    }
    const int Selector = static_cast<unsigned char>(Input.at(0));
    const QByteArray Body = Input.mid(1);
    try
    {
        switch (Family)
        {
        case EWebInput::News:
            return readNews(Selector % 2, Body);
        case EWebInput::Events:
            return readEvents(Selector % 2, Body);
        case EWebInput::Hints:
            return readHints(Selector % 2, Body);
        case EWebInput::Replies:
            return readReply(Selector % 3, Body);
        case EWebInput::Catalogs:
            return readCatalog(Selector % 2, Body);
        case EWebInput::CrashReport:
            return readCrashReport(Selector % 2, Body);
        }
    }
    catch (const std::exception& Error)
    {
        return std::string("exception: ") + Error.what();
    }
    catch (...)
    {
        return "an exception of no standard type";
    }
    return std::string();
}

std::vector<TWebInputSeed> webInputSeeds(EWebInput Family)
{
    switch (Family)
    {
    case EWebInput::News:
        return newsSeeds();
    case EWebInput::Events:
        return eventSeeds();
    case EWebInput::Hints:
        return hintSeeds();
    case EWebInput::Replies:
        return replySeeds();
    case EWebInput::Catalogs:
        return catalogSeeds();
    case EWebInput::CrashReport:
        return crashReportSeeds();
    }
    return {};
}

} // namespace norva::test
