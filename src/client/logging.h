#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace norva::client
{

// Routes Qt's message functions into the log file "[ <date> <time,ms> ] <text>". Throws
// std::runtime_error "CurrentQtMessageHandler != nullptr" when the handler is installed already.
void setUpLogging(const QString& LogFilePath);
// Puts Qt's default handler back; nothing reaches the file afterwards.
void resetLogging();
bool isLoggingInstalled();

// Called with every message before it is written (the crash reports keep the recent ones).
using TLogMessageObserver = std::function<void(QtMsgType, const QString&)>;
void setLogMessageObserver(TLogMessageObserver Observer);

void handleQtMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Message);

} // namespace norva::client
