#include "support/programinlocalworld.h"

#include "support/display.h"
#include "support/programoptions/programoptions.h"

#include <exception>

namespace norva::test
{

void TProgramInLocalWorldTest::SetUp()
{
    requireDisplay();
    ASSERT_TRUE(Client.install());
    norva::test::turnCloudsOff(Installation);
}

QString TProgramInLocalWorldTest::enterWorld(int TimeoutMilliseconds, TEntryView View)
{
    try
    {
        World.start();
    }
    catch (const std::exception& Error)
    {
        return QStringLiteral("the local world did not start: %1").arg(QString::fromUtf8(Error.what()));
    }
    return startProgramAndEnterWorld(Client, Window, World, TimeoutMilliseconds, View);
}

} // namespace norva::test
