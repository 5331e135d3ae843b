// The English texts: installing "client.en" and every text id of the sources having a text.
#include "support/buildpaths.h"
#include "support/messagecapture.h"

#include "client/translationholder.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <set>

namespace
{

using norva::client::TTranslationHolder;

// The installation's helper, with the executable's folder moved into the temporary tree.
class TTestFileSystemHelper : public norva::shared::TNorvaFileSystemHelper
{
public:
    explicit TTestFileSystemHelper(const norva::test::TTempInstallation& Installation)
        : TNorvaFileSystemHelper(Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>())
        , m_BinPath(Installation.binPath())
    {
    }

    QString getApplicationDirectoryPath() const override { return m_BinPath; }

private:
    QString m_BinPath;
};

TEST(Translation, MissingFileLeavesTheIdsAndWarns)
{
    norva::test::TTempInstallation Installation;
    norva::test::TMessageCapture Capture;
    TTranslationHolder Holder(std::make_shared<TTestFileSystemHelper>(Installation));
    EXPECT_FALSE(Holder.loadTranslation());
    EXPECT_EQ(Capture.messages(QtWarningMsg), QStringList{"Loading of translations failed!"});
    EXPECT_EQ(qtTrId("error"), "error");
}

TEST(Translation, InstalledFileGivesTheTextsUntilTheHolderGoes)
{
    norva::test::TTempInstallation Installation;
    ASSERT_TRUE(QFile::copy(QStringLiteral(NORVA_INSTALL_BIN_DIR "/client.en"), Installation.path("bin/client.en")));
    {
        TTranslationHolder Holder(std::make_shared<TTestFileSystemHelper>(Installation));
        ASSERT_TRUE(Holder.loadTranslation());
        EXPECT_EQ(qtTrId("error"), "Error");
        EXPECT_EQ(qtTrId("ok"), "Ok");
        // Loading again replaces the translator rather than adding a second one.
        ASSERT_TRUE(Holder.loadTranslation());
        EXPECT_EQ(qtTrId("yes"), "Yes");
    }
    EXPECT_EQ(qtTrId("error"), "error");
}

// Every string literal inside the parentheses of a text-id call, in C++ and QML sources.
std::set<QString> textIdsUsedIn(const QStringList& Folders)
{
    static const QRegularExpression Call(QStringLiteral(R"re(\b(?:qtTrId|qsTrId|QT_TRID_NOOP)\s*\()re"));
    static const QRegularExpression Literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    std::set<QString> Ids;
    for (const QString& Folder : Folders)
    {
        QDirIterator Files(Folder, {"*.cpp", "*.h", "*.qml", "*.js"}, QDir::Files, QDirIterator::Subdirectories);
        while (Files.hasNext())
        {
            QFile File(Files.next());
            if (!File.open(QIODevice::ReadOnly))
            {
                continue;
            }
            const QString Text = QString::fromUtf8(File.readAll());
            auto Calls = Call.globalMatch(Text);
            while (Calls.hasNext())
            {
                // The argument runs to the parenthesis that closes the call.
                int Position = Calls.next().capturedEnd();
                int Depth = 1;
                const int Start = Position;
                bool InString = false;
                for (; Position < Text.size() && Depth > 0; ++Position)
                {
                    const QChar Character = Text.at(Position);
                    if (InString && Character == '\\')
                    {
                        ++Position;
                    }
                    else if (Character == '"')
                    {
                        InString = !InString;
                    }
                    else if (!InString && Character == '(')
                    {
                        ++Depth;
                    }
                    else if (!InString && Character == ')')
                    {
                        --Depth;
                    }
                }
                auto Literals = Literal.globalMatch(Text.mid(Start, Position - Start));
                while (Literals.hasNext())
                {
                    Ids.insert(Literals.next().captured(1));
                }
            }
        }
    }
    return Ids;
}

TEST(Translation, EveryTextIdOfTheSourcesHasAnEnglishText)
{
    const QDir Source(QStringLiteral(NORVA_SOURCE_DIR));
    const std::set<QString> Ids =
        textIdsUsedIn({Source.filePath("src"), Source.filePath("qml"), Source.filePath("qmlcomponents")});
    // The scan itself must work: these ids are certainly used.
    for (const char* Known : {"error", "ok", "cancel", "yes", "no"})
    {
        ASSERT_EQ(Ids.count(QString::fromLatin1(Known)), 1u) << Known;
    }
    QTranslator Translator;
    ASSERT_TRUE(Translator.load(QStringLiteral(NORVA_INSTALL_BIN_DIR "/client.en")));
    QStringList Missing;
    for (const QString& Id : Ids)
    {
        if (Translator.translate(nullptr, Id.toUtf8().constData()).isEmpty())
        {
            Missing.append(Id);
        }
    }
    EXPECT_TRUE(Missing.isEmpty()) << "ids without an English text in translations/client_en.ts: "
                                   << Missing.join(", ").toStdString();
}

} // namespace
