#include "client/logging.h"

#include <easylogging++.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

INITIALIZE_EASYLOGGINGPP

namespace norva::client
{

namespace
{

const char* const LoggerId = "EASY_LOGGING_FILE_LOGGER";

std::atomic<QtMessageHandler> CurrentQtMessageHandler{nullptr};
std::mutex ObserverMutex;
TLogMessageObserver LogMessageObserver;

el::Level toLevel(QtMsgType Type)
{
    switch (Type)
    {
    case QtDebugMsg:
        return el::Level::Debug;
    case QtInfoMsg:
        return el::Level::Info;
    case QtWarningMsg:
        return el::Level::Warning;
    case QtCriticalMsg:
        return el::Level::Error;
    case QtFatalMsg:
        return el::Level::Fatal;
    }
    return el::Level::Info;
}

} // namespace

void setUpLogging(const QString& LogFilePath)
{
    el::Configurations Configuration;
    Configuration.setToDefault();
    Configuration.setGlobally(el::ConfigurationType::Format, "[ %datetime{%Y-%M-%d %H:%m:%s,%g} ] %msg");
    Configuration.setGlobally(el::ConfigurationType::Filename, LogFilePath.toLocal8Bit().toStdString());
    // Besides the file, each line goes to the standard output for whoever started the client from a shell.
    Configuration.setGlobally(el::ConfigurationType::ToStandardOutput, "true");
    Configuration.setGlobally(el::ConfigurationType::ToFile, "true");
    Configuration.setGlobally(el::ConfigurationType::MaxLogFileSize, "1048576");
    el::Loggers::addFlag(el::LoggingFlag::ColoredTerminalOutput);

    // The registry takes its own lock while it looks the logger up or creates it.
    el::Logger* Logger = el::Loggers::getLogger(LoggerId, true);
    el::Loggers::reconfigureLogger(Logger, Configuration);

    if (CurrentQtMessageHandler.load() != nullptr)
    {
        throw std::runtime_error("CurrentQtMessageHandler != nullptr");
    }
    qInstallMessageHandler(&handleQtMessage);
    CurrentQtMessageHandler = &handleQtMessage;
}

void resetLogging()
{
    qInstallMessageHandler(nullptr);
    CurrentQtMessageHandler = nullptr;
    el::Logger* Logger = el::Loggers::getLogger(LoggerId, false);
    if (Logger != nullptr)
    {
        Logger->flush();
    }
}

bool isLoggingInstalled()
{
    return CurrentQtMessageHandler.load() != nullptr;
}

void setLogMessageObserver(TLogMessageObserver Observer)
{
    std::lock_guard<std::mutex> Lock(ObserverMutex);
    LogMessageObserver = std::move(Observer);
}

void handleQtMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    const QByteArray Text = Message.toLocal8Bit();
    const char* File = Context.file != nullptr ? Context.file : "";
    const char* Function = Context.function != nullptr ? Context.function : "";
    {
        std::lock_guard<std::mutex> Lock(ObserverMutex);
        if (LogMessageObserver)
        {
            LogMessageObserver(Type, Message);
        }
    }
    el::Logger* Logger = el::Loggers::getLogger(LoggerId, false);
    if (Logger != nullptr)
    {
        el::base::Writer(toLevel(Type), File, Context.line, Function).construct(Logger) << Text.constData();
    }
    if (Type == QtFatalMsg)
    {
        if (Logger != nullptr)
        {
            Logger->flush();
        }
        std::abort();
    }
}

} // namespace norva::client
