#include "shared/crashhandler.h"

#include "shared/clientid.h"
#include "shared/crashdumpfile.h"
#include "shared/sharedtextconstants.h"
#include "shared/textformatting.h"

#include <QDateTime>
#include <QDir>
#include <QJsonObject>
#include <QSysInfo>
#include <QUuid>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <execinfo.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace shared
{

namespace
{

const QString LogMessagesKey = QStringLiteral("LogMessages");
const QString TimestampKey = QStringLiteral("Timestamp");
constexpr uint32_t LogWindowSeconds = 60;

// Everything the signal handler reads lives here, prepared before a crash can use it.
constexpr int HandledSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS};
constexpr int HandledSignalCount = sizeof(HandledSignals) / sizeof(HandledSignals[0]);
struct sigaction PreviousActions[HandledSignalCount];
std::atomic<bool> HandlersInstalled{false};
std::atomic<bool> PassCrashToSystemFlag{true};
std::atomic<bool> InstanceDestroyed{false};

// The crash information as indented JSON, cut where the crash time goes: prefix ends with
// "Timestamp": " and suffix starts with the closing quote.
struct TCrashInformationText
{
    QByteArray prefix;
    QByteArray suffix;
};
std::atomic<TCrashInformationText*> CrashInformationText{nullptr};
// Set by the crashing thread before it reads CrashInformationText; from then on replaced texts
// are left alive, since the handler may be reading them.
std::atomic<bool> Crashing{false};
std::atomic<pid_t> CrashingThread{0};
std::atomic<bool> SessionProviderSet{false};

constexpr size_t MaxPathLength = 4096;
char DumpFilePath[MaxPathLength];
char JsonFilePath[MaxPathLength];
char SessionFilePath[MaxPathLength];

int RequestPipe[2] = {-1, -1};
int DonePipe[2] = {-1, -1};
std::thread CrashThread;
constexpr char SessionRequest = 's';
constexpr char QuitRequest = 'q';
// How long the crashing thread waits for the session recording.
constexpr int SessionWaitMilliseconds = 10000;

constexpr size_t AlternateStackSize = 256 * 1024;
char* AlternateStack = nullptr;

constexpr size_t StackBytesToDump = 64 * 1024;
constexpr size_t PageSize = 4096;
constexpr int MaxBacktraceFrames = 128;

// ---- async-signal-safe helpers: no allocation, no locks ----

bool writeAll(int Fd, const void* pData, size_t Size)
{
    const char* pBytes = static_cast<const char*>(pData);
    while (Size > 0)
    {
        const ssize_t Written = ::write(Fd, pBytes, Size);
        if (Written < 0 && errno == EINTR)
        {
            continue;
        }
        if (Written <= 0)
        {
            return false;
        }
        pBytes += Written;
        Size -= static_cast<size_t>(Written);
    }
    return true;
}

template <typename T>
bool writeValue(int Fd, T Value)
{
    return writeAll(Fd, &Value, sizeof(T));
}

size_t formatDecimal(char* pBuffer, uint64_t Value)
{
    char Reversed[24];
    size_t Length = 0;
    do
    {
        Reversed[Length++] = static_cast<char>('0' + Value % 10);
        Value /= 10;
    } while (Value != 0);
    for (size_t Index = 0; Index < Length; ++Index)
    {
        pBuffer[Index] = Reversed[Length - 1 - Index];
    }
    return Length;
}

bool writeSectionHeader(int Fd, uint32_t Type, uint64_t Length)
{
    return writeValue<uint32_t>(Fd, Type) && writeValue<uint32_t>(Fd, 0) && writeValue<uint64_t>(Fd, Length);
}

// Starts a section whose length is known only at its end; returns the header's offset.
off_t beginOpenSection(int Fd, uint32_t Type)
{
    const off_t Offset = ::lseek(Fd, 0, SEEK_CUR);
    writeSectionHeader(Fd, Type, 0);
    return Offset;
}

void endOpenSection(int Fd, off_t HeaderOffset)
{
    const off_t End = ::lseek(Fd, 0, SEEK_CUR);
    if (HeaderOffset < 0 || End < 0)
    {
        return;
    }
    const uint64_t Length = static_cast<uint64_t>(End - HeaderOffset - 16);
    ::lseek(Fd, HeaderOffset + 8, SEEK_SET);
    writeValue<uint64_t>(Fd, Length);
    ::lseek(Fd, End, SEEK_SET);
}

// Copies memory upwards from Address into the file, page by page, until Size bytes or memory
// that cannot be read (write() refuses such memory with EFAULT instead of faulting).
void writeReadableMemory(int Fd, uintptr_t Address, size_t Size)
{
    size_t Done = 0;
    while (Done < Size)
    {
        const uintptr_t Current = Address + Done;
        size_t Chunk = PageSize - (Current % PageSize);
        if (Chunk > Size - Done)
        {
            Chunk = Size - Done;
        }
        // The system call itself rather than write(): the memory goes into the dump as it is, and
        // in a build with AddressSanitizer write() would stop at the guard zones around stack
        // variables, which a dump of the stack covers.
        const ssize_t Written = ::syscall(SYS_write, Fd, reinterpret_cast<const void*>(Current), Chunk);
        if (Written < 0 && errno == EINTR)
        {
            continue;
        }
        if (Written <= 0)
        {
            return;
        }
        Done += static_cast<size_t>(Written);
    }
}

void copyFileInto(int Fd, const char* pPath)
{
    const int Source = ::open(pPath, O_RDONLY | O_CLOEXEC);
    if (Source < 0)
    {
        return;
    }
    char Buffer[4096];
    for (;;)
    {
        const ssize_t Read = ::read(Source, Buffer, sizeof(Buffer));
        if (Read < 0 && errno == EINTR)
        {
            continue;
        }
        if (Read <= 0 || !writeAll(Fd, Buffer, static_cast<size_t>(Read)))
        {
            break;
        }
    }
    ::close(Source);
}

bool writeDump(int Signal, const siginfo_t* pInfo, const ucontext_t* pContext, int64_t CrashTime, pid_t ThreadId)
{
    const int Fd = ::open(DumpFilePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (Fd < 0)
    {
        return false;
    }
    bool Ok = writeAll(Fd, crashdump::Magic, sizeof(crashdump::Magic)) &&
              writeValue<uint32_t>(Fd, crashdump::FormatVersion) && writeValue<uint32_t>(Fd, crashdump::HeaderSize);

    Ok = Ok && writeSectionHeader(Fd, crashdump::CrashSection, 32) && writeValue<int32_t>(Fd, Signal) &&
         writeValue<int32_t>(Fd, pInfo != nullptr ? pInfo->si_code : 0) &&
         writeValue<uint64_t>(Fd, pInfo != nullptr ? reinterpret_cast<uintptr_t>(pInfo->si_addr) : 0) &&
         writeValue<int64_t>(Fd, CrashTime) && writeValue<int32_t>(Fd, static_cast<int32_t>(::getpid())) &&
         writeValue<int32_t>(Fd, static_cast<int32_t>(ThreadId));

    uintptr_t StackPointer = 0;
#if defined(__x86_64__)
    if (pContext != nullptr)
    {
        const uint32_t Count = NGREG;
        Ok = Ok && writeSectionHeader(Fd, crashdump::RegistersSection, 8 + 8 * uint64_t(Count)) &&
             writeValue<uint32_t>(Fd, crashdump::X86_64) && writeValue<uint32_t>(Fd, Count);
        for (uint32_t Index = 0; Index < Count && Ok; ++Index)
        {
            Ok = writeValue<uint64_t>(Fd, static_cast<uint64_t>(pContext->uc_mcontext.gregs[Index]));
        }
        StackPointer = static_cast<uintptr_t>(pContext->uc_mcontext.gregs[REG_RSP]);
    }
#else
    (void)pContext;
    Ok = Ok && writeSectionHeader(Fd, crashdump::RegistersSection, 8) &&
         writeValue<uint32_t>(Fd, crashdump::NoRegisters) && writeValue<uint32_t>(Fd, 0);
#endif

    void* Frames[MaxBacktraceFrames];
    const int FrameCount = ::backtrace(Frames, MaxBacktraceFrames);
    Ok = Ok && writeSectionHeader(Fd, crashdump::BacktraceSection, 8 * uint64_t(FrameCount > 0 ? FrameCount : 0));
    for (int Index = 0; Index < FrameCount && Ok; ++Index)
    {
        Ok = writeValue<uint64_t>(Fd, reinterpret_cast<uintptr_t>(Frames[Index]));
    }

    if (Ok && StackPointer != 0)
    {
        const off_t Header = beginOpenSection(Fd, crashdump::StackSection);
        writeValue<uint64_t>(Fd, StackPointer);
        writeReadableMemory(Fd, StackPointer, StackBytesToDump);
        endOpenSection(Fd, Header);
    }
    if (Ok)
    {
        const off_t Header = beginOpenSection(Fd, crashdump::MemoryMapSection);
        copyFileInto(Fd, "/proc/self/maps");
        endOpenSection(Fd, Header);
    }
    ::close(Fd);
    return Ok;
}

void writeCrashInformation(int64_t CrashTime)
{
    const int Fd = ::open(JsonFilePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (Fd < 0)
    {
        return;
    }
    char Digits[24];
    const size_t DigitCount = formatDecimal(Digits, static_cast<uint64_t>(CrashTime < 0 ? 0 : CrashTime));
    const TCrashInformationText* pText = CrashInformationText.load();
    if (pText != nullptr)
    {
        writeAll(Fd, pText->prefix.constData(), static_cast<size_t>(pText->prefix.size())) &&
            writeAll(Fd, Digits, DigitCount) &&
            writeAll(Fd, pText->suffix.constData(), static_cast<size_t>(pText->suffix.size()));
    }
    else
    {
        static const char Head[] = "{\n    \"Timestamp\": \"";
        static const char Tail[] = "\"\n}\n";
        writeAll(Fd, Head, sizeof(Head) - 1) && writeAll(Fd, Digits, DigitCount) &&
            writeAll(Fd, Tail, sizeof(Tail) - 1);
    }
    ::close(Fd);
}

void requestSessionFile()
{
    if (!SessionProviderSet.load() || RequestPipe[1] < 0 || DonePipe[0] < 0)
    {
        return;
    }
    if (!writeAll(RequestPipe[1], &SessionRequest, 1))
    {
        return;
    }
    pollfd Done{DonePipe[0], POLLIN, 0};
    int Result;
    do
    {
        Result = ::poll(&Done, 1, SessionWaitMilliseconds);
    } while (Result < 0 && errno == EINTR);
    if (Result > 0)
    {
        char Answer;
        (void)!::read(DonePipe[0], &Answer, 1);
    }
}

void setAction(int Signal, const struct sigaction& Action)
{
    ::sigaction(Signal, &Action, nullptr);
}

void restoreHandlers(bool ToPrevious)
{
    struct sigaction Default;
    std::memset(&Default, 0, sizeof(Default));
    Default.sa_handler = SIG_DFL;
    sigemptyset(&Default.sa_mask);
    for (int Index = 0; Index < HandledSignalCount; ++Index)
    {
        setAction(HandledSignals[Index], ToPrevious ? PreviousActions[Index] : Default);
    }
}

void handleSignal(int Signal, siginfo_t* pInfo, void* pContext)
{
    const int SavedErrno = errno;
    const pid_t ThreadId = static_cast<pid_t>(::syscall(SYS_gettid));
    pid_t Expected = 0;
    if (!CrashingThread.compare_exchange_strong(Expected, ThreadId))
    {
        if (Expected == ThreadId)
        {
            // Writing the crash files crashed: end with the system's own action.
            restoreHandlers(false);
            ::syscall(SYS_tgkill, ::getpid(), ThreadId, Signal);
            return;
        }
        // Another thread is writing the crash files and will end the process.
        for (;;)
        {
            ::pause();
        }
    }
    Crashing.store(true);

    timespec Now{};
    ::clock_gettime(CLOCK_REALTIME, &Now);
    const int64_t CrashTime = static_cast<int64_t>(Now.tv_sec);

    writeDump(Signal, pInfo, static_cast<const ucontext_t*>(pContext), CrashTime, ThreadId);
    writeCrashInformation(CrashTime);
    requestSessionFile();

    restoreHandlers(PassCrashToSystemFlag.load());
    errno = SavedErrno;
    // Delivered once the handler returns, to the action just restored.
    ::syscall(SYS_tgkill, ::getpid(), ThreadId, Signal);
}

bool copyPath(char* pTarget, const QString& Path)
{
    const QByteArray Bytes = QDir::toNativeSeparators(Path).toLocal8Bit();
    if (static_cast<size_t>(Bytes.size()) >= MaxPathLength)
    {
        return false;
    }
    std::memcpy(pTarget, Bytes.constData(), static_cast<size_t>(Bytes.size()));
    pTarget[Bytes.size()] = '\0';
    return true;
}

void closePipe(int (&Pipe)[2])
{
    for (int& Fd : Pipe)
    {
        if (Fd >= 0)
        {
            ::close(Fd);
            Fd = -1;
        }
    }
}

} // namespace

TCrashHandler& TCrashHandler::getInstance()
{
    static TCrashHandler Instance;
    return Instance;
}

void TCrashHandler::addLogMessageToInstance(const QString& Message)
{
    // The first message may create the instance; after its destruction messages are dropped.
    if (!InstanceDestroyed.load())
    {
        getInstance().addLogMessage(Message);
    }
}

TCrashHandler::TCrashHandler() = default;

TCrashHandler::~TCrashHandler()
{
    InstanceDestroyed.store(true);
    uninstallExceptionHandler();
    if (!Crashing.load())
    {
        delete CrashInformationText.exchange(nullptr);
    }
}

void TCrashHandler::installExceptionHandler(const QString& DumpFolder)
{
    uninstallExceptionHandler();

    QDir().mkpath(DumpFolder);
    const QString DumpId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString DumpPath = QDir(DumpFolder).filePath(DumpId + QStringLiteral(".dmp"));
    if (!copyPath(DumpFilePath, DumpPath) || !copyPath(JsonFilePath, DumpPath + QStringLiteral(".json")) ||
        !copyPath(SessionFilePath, DumpPath + QStringLiteral(".session")))
    {
        qWarning().noquote() << "Crash handler not installed, the crash dump folder's path is too long:" << DumpFolder;
        return;
    }
    {
        std::lock_guard<std::mutex> Lock(m_Mutex);
        m_DumpId = DumpId;
    }

    // The first backtrace loads the unwinder, which allocates; later calls in a crash do not.
    void* WarmUp[4];
    ::backtrace(WarmUp, 4);

    if (AlternateStack == nullptr)
    {
        AlternateStack = new char[AlternateStackSize];
    }
    stack_t Stack{};
    Stack.ss_sp = AlternateStack;
    Stack.ss_size = AlternateStackSize;
    Stack.ss_flags = 0;
    ::sigaltstack(&Stack, nullptr);

    if (::pipe2(RequestPipe, O_CLOEXEC) != 0 || ::pipe2(DonePipe, O_CLOEXEC) != 0)
    {
        closePipe(RequestPipe);
        closePipe(DonePipe);
    }
    else
    {
        CrashThread = std::thread([this] { runCrashThread(); });
    }

    struct sigaction Action;
    std::memset(&Action, 0, sizeof(Action));
    Action.sa_sigaction = &handleSignal;
    Action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&Action.sa_mask);
    for (int Index = 0; Index < HandledSignalCount; ++Index)
    {
        ::sigaction(HandledSignals[Index], &Action, &PreviousActions[Index]);
    }
    HandlersInstalled.store(true);
}

void TCrashHandler::uninstallExceptionHandler()
{
    if (HandlersInstalled.exchange(false))
    {
        restoreHandlers(true);
    }
    if (CrashThread.joinable())
    {
        writeAll(RequestPipe[1], &QuitRequest, 1);
        CrashThread.join();
    }
    closePipe(RequestPipe);
    closePipe(DonePipe);
}

bool TCrashHandler::isExceptionHandlerInstalled() const
{
    return HandlersInstalled.load();
}

void TCrashHandler::initializeCrashHandler(const QString& DumpFolder, int EngineID)
{
    installExceptionHandler(DumpFolder);
    setCrashInformation(CRASH_INFORMATION_PRODUCT_NAME_KEY, CLIENT_PRODUCT_NAME);
    setCrashInformation(CRASH_INFORMATION_VERSION_KEY,
                        QStringLiteral("%1.%2").arg(CLIENT_VERSION, CLIENT_BUILD_NUMBER));
    setCrashInformation(CRASH_INFORMATION_HARDWARE_ID_KEY, getClientID());
    setCrashInformation(CRASH_INFORMATION_OPERATING_SYSTEM_KEY, QSysInfo::prettyProductName());
    setCrashInformation(CRASH_INFORMATION_ENGINE_ID_KEY, QString::number(EngineID));
}

void TCrashHandler::setCrashInformation(const QString& Key, const QString& Value)
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    m_CrashInformation.insert(Key, Value);
    publishCrashInformation();
}

void TCrashHandler::removeCrashInformation(const QString& Key)
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    if (m_CrashInformation.remove(Key) > 0)
    {
        publishCrashInformation();
    }
}

TCrashReportData TCrashHandler::getCrashInformation() const
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    return m_CrashInformation;
}

void TCrashHandler::setPassCrashToSystem(bool PassCrashToSystem)
{
    PassCrashToSystemFlag.store(PassCrashToSystem);
}

bool TCrashHandler::getPassCrashToSystem() const
{
    return PassCrashToSystemFlag.load();
}

void TCrashHandler::addLogMessage(const QString& Message)
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    const uint32_t Now = currentSeconds();
    // Unsigned arithmetic: an entry from the future (clock set back) is far away and goes too.
    for (auto It = m_LogMessages.begin(); It != m_LogMessages.end();)
    {
        It = static_cast<uint32_t>(Now - It->seconds) > LogWindowSeconds ? m_LogMessages.erase(It) : It + 1;
    }
    const QJsonObject Entry{{QStringLiteral("Message"), Message}, {QStringLiteral("Timestamp"), qint64(Now)}};
    m_LogMessages.push_back(TLogEntry{Now, Message, QJsonDocument(Entry).toJson(QJsonDocument::Compact)});

    QByteArray Array;
    Array.reserve(2 + static_cast<int>(m_LogMessages.size()) * (m_LogMessages.back().json.size() + 1));
    Array.append('[');
    for (size_t Index = 0; Index < m_LogMessages.size(); ++Index)
    {
        if (Index > 0)
        {
            Array.append(',');
        }
        Array.append(m_LogMessages[Index].json);
    }
    Array.append(']');
    m_CrashInformation.insert(LogMessagesKey, QString::fromUtf8(Array));
    publishCrashInformation();
}

void TCrashHandler::setSessionDumpProvider(TSessionDumpProvider Provider, const void* pOwner)
{
    std::lock_guard<std::mutex> Lock(m_ProviderMutex);
    m_SessionDumpProvider = std::move(Provider);
    m_pSessionDumpProviderOwner = m_SessionDumpProvider ? pOwner : nullptr;
    SessionProviderSet.store(static_cast<bool>(m_SessionDumpProvider));
}

void TCrashHandler::clearSessionDumpProvider(const void* pOwner)
{
    // Waits while the crash thread is recording through the provider.
    std::lock_guard<std::mutex> Lock(m_ProviderMutex);
    if (m_pSessionDumpProviderOwner != pOwner)
    {
        return;
    }
    m_SessionDumpProvider = nullptr;
    m_pSessionDumpProviderOwner = nullptr;
    SessionProviderSet.store(false);
}

bool TCrashHandler::hasSessionDumpProvider() const
{
    std::lock_guard<std::mutex> Lock(m_ProviderMutex);
    return static_cast<bool>(m_SessionDumpProvider);
}

void TCrashHandler::setSecondsSource(TSecondsSource Source)
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    m_SecondsSource = Source;
}

QString TCrashHandler::getDumpId() const
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    return m_DumpId;
}

uint32_t TCrashHandler::currentSeconds() const
{
    return m_SecondsSource != nullptr ? m_SecondsSource() : static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
}

void TCrashHandler::publishCrashInformation()
{
    TCrashReportData Information = m_CrashInformation;
    Information.insert(TimestampKey, QString());
    const QByteArray Json = Information.toJsonDocument().toJson(QJsonDocument::Indented);
    // A raw line feed only appears between members (inside strings it is escaped), so this marks
    // the one place where the crash time goes.
    static const QByteArray Marker = QByteArrayLiteral("\n    \"Timestamp\": \"\"");
    const int Position = Json.indexOf(Marker);
    if (Position < 0)
    {
        return;
    }
    const int Cut = Position + Marker.size() - 1;
    auto* pText = new TCrashInformationText{Json.left(Cut), Json.mid(Cut)};
    TCrashInformationText* pPrevious = CrashInformationText.exchange(pText);
    if (!Crashing.load())
    {
        delete pPrevious;
    }
}

void TCrashHandler::runCrashThread()
{
    // Signals sent to the process go to the other threads.
    sigset_t All;
    sigfillset(&All);
    ::pthread_sigmask(SIG_BLOCK, &All, nullptr);
    const int RequestFd = RequestPipe[0];
    const int DoneFd = DonePipe[1];
    for (;;)
    {
        char Request = 0;
        const ssize_t Read = ::read(RequestFd, &Request, 1);
        if (Read < 0 && errno == EINTR)
        {
            continue;
        }
        if (Read <= 0 || Request == QuitRequest)
        {
            return;
        }
        writeSessionFile();
        writeAll(DoneFd, &SessionRequest, 1);
    }
}

void TCrashHandler::writeSessionFile()
{
    try
    {
        std::lock_guard<std::mutex> Lock(m_ProviderMutex);
        if (!m_SessionDumpProvider)
        {
            return;
        }
        QByteArray Recording;
        m_SessionDumpProvider(Recording);
        const int Fd = ::open(SessionFilePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (Fd >= 0)
        {
            writeAll(Fd, Recording.constData(), static_cast<size_t>(Recording.size()));
            ::close(Fd);
        }
    }
    catch (...)
    {
        // The crash files written so far stay; a failed recording only leaves its file out.
    }
}

} // namespace shared
