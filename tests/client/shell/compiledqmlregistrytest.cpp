// The registry of compiled QML units that Qt's QML compiler adds to the program: which URLs find
// a compiled unit.
#include <QUrl>

#include <private/qqmlmetatype_p.h>

#include <gtest/gtest.h>

namespace
{

const QV4::CompiledData::Unit* lookUp(const char* Url)
{
    QQmlMetaType::CachedUnitLookupError Status = QQmlMetaType::CachedUnitLookupError::NoError;
    return QQmlMetaType::findCachedCompilationUnit(QUrl(QString::fromLatin1(Url)), &Status);
}

TEST(CompiledQmlRegistry, EquivalentQrcUrlsFindTheSameUnit)
{
    const QV4::CompiledData::Unit* MainWindow = lookUp("qrc:/qml/clientwindow.qml");
    ASSERT_NE(MainWindow, nullptr);
    for (const char* Url : {"qrc:///qml/clientwindow.qml", "qrc:/qml/../qml/clientwindow.qml",
                            "qrc:qml/clientwindow.qml", "qrc:/qml//clientwindow.qml", "qrc:/qml/./clientwindow.qml"})
    {
        EXPECT_EQ(lookUp(Url), MainWindow) << Url;
    }
    EXPECT_NE(lookUp("qrc:/qmlcomponents/NorvaMessageDialog.qml"), nullptr);
    EXPECT_NE(lookUp("qrc:/qmlcomponents/NorvaMessageDialog.qml"), MainWindow);
    EXPECT_NE(lookUp("qrc:/qmlcomponents/NorvaMouseShield.qml"), nullptr);
    EXPECT_NE(lookUp("qrc:/qmlcomponents/NorvaStyle.qml"), nullptr);
}

TEST(CompiledQmlRegistry, OtherUrlsFindNothing)
{
    for (const char* Url : {"qrc:/qml/ClientWindow.qml", "file:///qml/clientwindow.qml", "qrc:/",
                            "qrc:/qml/clientwindow.qml.bak", "qrc:/qmlcomponents/qmldir", "qrc:/clientwindow.qml"})
    {
        EXPECT_EQ(lookUp(Url), nullptr) << Url;
    }
}

} // namespace
