#include "client/logging.h"
#include "support/tempinstallation.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(Logging, LinesCarryDateTimeAndTextAndStopAfterReset)
{
    norva::test::TTempInstallation Installation;
    const QString LogPath = Installation.path("log/client.log");
    std::vector<QString> Observed;
    norva::client::setLogMessageObserver([&](QtMsgType, const QString& Message) { Observed.push_back(Message); });

    norva::client::setUpLogging(LogPath);
    EXPECT_TRUE(norva::client::isLoggingInstalled());
    try
    {
        norva::client::setUpLogging(LogPath);
        ADD_FAILURE() << "a second installation must be refused";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "CurrentQtMessageHandler != nullptr");
    }
    testing::internal::CaptureStdout();
    qCritical() << "critical text";
    qInfo().noquote() << "info text";
    qDebug().noquote() << "debug text";
    norva::client::resetLogging();
    qWarning().noquote() << "after the reset";
    const QString StandardOutput = QString::fromStdString(testing::internal::GetCapturedStdout());
    // Each line also goes to the standard output; after the reset the default handler writes to the error output.
    EXPECT_TRUE(StandardOutput.contains("critical text")) << StandardOutput.toStdString();
    EXPECT_TRUE(StandardOutput.contains("debug text")) << StandardOutput.toStdString();
    EXPECT_FALSE(StandardOutput.contains("after the reset")) << StandardOutput.toStdString();
    norva::client::setLogMessageObserver(nullptr);

    const QStringList Lines =
        QString::fromLocal8Bit(Installation.readFile("log/client.log")).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(Lines.size(), 3) << Lines.join('|').toStdString();
    const QRegularExpression Format(R"(^\[ \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2},\d{3} \] (.*)$)");
    const char* Expected[] = {"critical text", "info text", "debug text"};
    for (int Index = 0; Index < Lines.size(); ++Index)
    {
        const auto Match = Format.match(Lines[Index]);
        ASSERT_TRUE(Match.hasMatch()) << Lines[Index].toStdString();
        EXPECT_EQ(Match.captured(1), QString(Expected[Index]));
    }
    EXPECT_FALSE(norva::client::isLoggingInstalled());
    // Every message reaches the observer before it is written; none after the reset.
    EXPECT_EQ(Observed, (std::vector<QString>{"critical text", "info text", "debug text"}));
}

} // namespace
