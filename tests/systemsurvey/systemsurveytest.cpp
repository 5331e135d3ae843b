// The system survey's answers on this machine, the parsers behind them and the sprite-sheet cache
// size rule.
#include "config/norvaconfig.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"
#include "systemsurvey/spritesheetcachesize.h"
#include "systemsurvey/systemsurveyvalueretriever.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace
{

using namespace systemsurvey;

TEST(SystemSurvey, VendorTextsMapToNames)
{
    EXPECT_EQ(processorVendorName("GenuineIntel"), "Intel");
    EXPECT_EQ(processorVendorName("AuthenticAMD"), "AMD");
    EXPECT_EQ(processorVendorName("Vortex86 SoC"), " Vortex");
    EXPECT_EQ(processorVendorName("XenVMMXenVMM"), " Xen HVM");
    EXPECT_EQ(processorVendorName("Microsoft Hv"), "Microsoft Hyper-V or Windows Virtual PC");
    EXPECT_EQ(processorVendorName("SomethingNew"), "Unknown Manufacturer");
    EXPECT_EQ(processorVendorName(""), "Unknown Manufacturer");
}

TEST(SystemSurvey, MemoryAndProcessorCountsAreReadFromProcFiles)
{
    EXPECT_EQ(totalPhysicalMemoryFromMeminfo("MemFree:  10 kB\nMemTotal:       16303420 kB\n"), 16303420ull * 1024);
    EXPECT_EQ(totalPhysicalMemoryFromMeminfo("MemFree: 10 kB\n"), 0u);
    EXPECT_EQ(totalPhysicalMemoryFromMeminfo("MemTotal: lots\n"), 0u);

    // Two packages of two cores, each core with two threads.
    QByteArray Cpuinfo;
    for (int Processor = 0; Processor < 8; ++Processor)
    {
        Cpuinfo += "processor\t: " + QByteArray::number(Processor) +
                   "\nphysical id\t: " + QByteArray::number(Processor / 4) +
                   "\ncore id\t\t: " + QByteArray::number((Processor / 2) % 2) + "\n\n";
    }
    int Packages = -1;
    int Cores = -1;
    int Logical = -1;
    processorCountsFromCpuinfo(Cpuinfo, Packages, Cores, Logical);
    EXPECT_EQ(Packages, 2);
    EXPECT_EQ(Cores, 4);
    EXPECT_EQ(Logical, 8);
    // Without topology lines every processor counts as a core of one package.
    processorCountsFromCpuinfo("processor : 0\n\nprocessor : 1\n", Packages, Cores, Logical);
    EXPECT_EQ(Packages, 1);
    EXPECT_EQ(Cores, 2);
    EXPECT_EQ(Logical, 2);
}

TEST(SystemSurvey, AnswersForThisMachine)
{
    TSystemSurveyValueRetriever Retriever;
    EXPECT_GT(Retriever.getTotalPhysicalMemory(), 64ull * 1024 * 1024);

    const TProcessorInformation Processor = Retriever.getProcessorInformation();
#if defined(__x86_64__)
    EXPECT_FALSE(Processor.vendorName.isEmpty());
    EXPECT_FALSE(Processor.brandName.isEmpty());
    EXPECT_EQ(Processor.brandName, Processor.brandName.simplified());
    EXPECT_TRUE(Processor.is64BitCapable);
    EXPECT_TRUE(Processor.hasSSE);
    EXPECT_TRUE(Processor.hasSSE2);
#endif
    EXPECT_GE(Processor.logicalProcessorCount, Processor.coreCount);
    EXPECT_GE(Processor.coreCount, 1);
    EXPECT_GE(Processor.processorPackageCount, 1);
    EXPECT_GE(Processor.maximumFrequency, 0.0);

    const TOperatingSystemInformation System = Retriever.getOperatingSystemInformation();
    EXPECT_TRUE(System.family.startsWith("linux"));
    EXPECT_FALSE(System.productName.isEmpty());
    EXPECT_TRUE(System.reserved.isEmpty());

    const auto Screens = Retriever.getScreens();
    ASSERT_FALSE(Screens.empty());
    EXPECT_EQ(std::count_if(Screens.begin(), Screens.end(), [](const TScreenInformation& S) { return S.primary; }), 1);
    for (const TScreenInformation& Screen : Screens)
    {
        EXPECT_GT(Screen.width, 0);
        EXPECT_GT(Screen.height, 0);
    }
    // Without an OpenGL context (the offscreen platform) the list is empty; with one, it names
    // the renderer.
    for (const TVideoControllerInformation& Controller : Retriever.getVideoControllers())
    {
        EXPECT_FALSE(Controller.name.isEmpty());
        EXPECT_FALSE(Controller.driverVersion.isEmpty());
    }
}

TEST(SpritesheetCacheSize, TheDefaultFollowsTheMemory)
{
    const struct
    {
        uint64_t memory;
        uint32_t capacity;
    } Cases[] = {
        {0, 350}, {256ull << 20, 350}, {512ull << 20, 455}, {1ull << 30, 910}, {64ull << 30, 910},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(computeDefaultSpritesheetCacheCapacity(Case.memory), Case.capacity) << Case.memory;
    }
}

TEST(SpritesheetCacheSize, TheConfiguredValueWinsAndIsAtLeastTwo)
{
    norva::test::TTempInstallation Installation;
    auto pHelper = std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    const QString ConfigPath = Installation.path("conf/config.ini");
    Installation.writeFile("conf/config.ini", "[GRAPHICS]\nspritesheetCacheSize=1\n");
    {
        norva::config::TNorvaConfig Config(pHelper);
        EXPECT_EQ(getSpritesheetCacheCapacity(Config, 8ull << 30), 2u);
    }
    EXPECT_EQ(QSettings(ConfigPath, QSettings::IniFormat).value("GRAPHICS/spritesheetCacheSize").toInt(), 2);

    Installation.writeFile("conf/config.ini", "[GRAPHICS]\nspritesheetCacheSize=2000\n");
    {
        norva::config::TNorvaConfig Config(pHelper);
        EXPECT_EQ(getSpritesheetCacheCapacity(Config, 8ull << 30), 2000u);
    }
    Installation.writeFile("conf/config.ini", "[GRAPHICS]\nother=1\n");
    {
        norva::config::TNorvaConfig Config(pHelper);
        EXPECT_EQ(getSpritesheetCacheCapacity(Config, 512ull << 20), 455u);
    }
}

} // namespace
