#include "systemsurvey/systemsurveyvalueretriever.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QSet>
#include <QSysInfo>

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define NORVA_HAS_CPUID 1
#endif

namespace systemsurvey
{

namespace
{

QByteArray readSystemFile(const QString& Path)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
    {
        return QByteArray();
    }
    // Files under /proc report size 0; read until the end.
    return File.readAll();
}

#ifdef NORVA_HAS_CPUID
struct TCpuidRegisters
{
    unsigned int eax = 0;
    unsigned int ebx = 0;
    unsigned int ecx = 0;
    unsigned int edx = 0;
};

TCpuidRegisters cpuid(unsigned int Leaf)
{
    TCpuidRegisters Registers;
    __cpuid(Leaf, Registers.eax, Registers.ebx, Registers.ecx, Registers.edx);
    return Registers;
}
#endif

} // namespace

QString processorVendorName(const QByteArray& VendorText)
{
    static const std::pair<const char*, const char*> Vendors[] = {
        {"AMDisbetter!", "AMD"},       {"AuthenticAMD", "AMD"},
        {"CentaurHauls", "Centaur"},   {"CyrixInstead", "Cyrix"},
        {"GenuineIntel", "Intel"},     {"TransmetaCPU", "Transmeta"},
        {"GenuineTMx86", "Transmeta"}, {"Geode by NSC", "National Semiconductor"},
        {"NexGenDriven", "NexGen"},    {"RiseRiseRise", "Rise"},
        {"SiS SiS SiS ", "SiS"},       {"UMC UMC UMC ", "UMC"},
        {"VIA VIA VIA ", "VIA"},       {"Vortex86 SoC", " Vortex"},
        {"KVMKVMKVMKVM", "KVM"},       {"Microsoft Hv", "Microsoft Hyper-V or Windows Virtual PC"},
        {"VMwareVMware", "VMware"},    {"XenVMMXenVMM", " Xen HVM"},
    };
    for (const auto& Vendor : Vendors)
    {
        if (VendorText == Vendor.first)
        {
            return QString::fromLatin1(Vendor.second);
        }
    }
    return QStringLiteral("Unknown Manufacturer");
}

uint64_t totalPhysicalMemoryFromMeminfo(const QByteArray& Meminfo)
{
    for (const QByteArray& Line : Meminfo.split('\n'))
    {
        if (!Line.startsWith("MemTotal:"))
        {
            continue;
        }
        const QList<QByteArray> Fields = Line.mid(9).simplified().split(' ');
        bool Ok = false;
        const quint64 Value = Fields.value(0).toULongLong(&Ok);
        if (!Ok)
        {
            return 0;
        }
        const QByteArray Unit = Fields.value(1).toLower();
        if (Unit == "kb")
        {
            return Value * 1024;
        }
        if (Unit == "mb")
        {
            return Value * 1024 * 1024;
        }
        return Value;
    }
    return 0;
}

void processorCountsFromCpuinfo(const QByteArray& Cpuinfo, int& Packages, int& Cores, int& LogicalProcessors)
{
    QSet<QByteArray> PackageIds;
    QSet<QByteArray> CoreIds;
    int Logical = 0;
    QByteArray PhysicalId;
    QByteArray CoreId;
    bool InProcessor = false;
    auto finishProcessor = [&]
    {
        if (InProcessor && !PhysicalId.isEmpty())
        {
            PackageIds.insert(PhysicalId);
            if (!CoreId.isEmpty())
            {
                CoreIds.insert(PhysicalId + ':' + CoreId);
            }
        }
        PhysicalId.clear();
        CoreId.clear();
    };
    for (const QByteArray& Line : Cpuinfo.split('\n'))
    {
        const int Colon = Line.indexOf(':');
        if (Colon < 0)
        {
            continue;
        }
        const QByteArray Key = Line.left(Colon).trimmed();
        const QByteArray Value = Line.mid(Colon + 1).trimmed();
        if (Key == "processor")
        {
            finishProcessor();
            InProcessor = true;
            ++Logical;
        }
        else if (Key == "physical id")
        {
            PhysicalId = Value;
        }
        else if (Key == "core id")
        {
            CoreId = Value;
        }
    }
    finishProcessor();
    LogicalProcessors = Logical;
    // Without topology lines (some virtual machines), every logical processor is its own core.
    Packages = PackageIds.isEmpty() ? (Logical > 0 ? 1 : 0) : PackageIds.size();
    Cores = CoreIds.isEmpty() ? Logical : CoreIds.size();
}

TSystemSurveyValueRetriever::~TSystemSurveyValueRetriever() = default;

std::vector<TScreenInformation> TSystemSurveyValueRetriever::getScreens() const
{
    std::vector<TScreenInformation> Screens;
    const QList<QScreen*> All = QGuiApplication::screens();
    const QScreen* Primary = QGuiApplication::primaryScreen();
    for (const QScreen* Screen : All)
    {
        const QRect Geometry = Screen->geometry();
        Screens.push_back(TScreenInformation{Geometry.width(), Geometry.height(), Screen == Primary,
                                             static_cast<int>(Screen->refreshRate())});
    }
    return Screens;
}

TProcessorInformation TSystemSurveyValueRetriever::getProcessorInformation() const
{
    TProcessorInformation Information;
#ifdef NORVA_HAS_CPUID
    const TCpuidRegisters Leaf0 = cpuid(0);
    char Vendor[12];
    std::memcpy(Vendor, &Leaf0.ebx, 4);
    std::memcpy(Vendor + 4, &Leaf0.edx, 4);
    std::memcpy(Vendor + 8, &Leaf0.ecx, 4);
    Information.vendorName = processorVendorName(QByteArray(Vendor, 12));

    const unsigned int HighestExtendedLeaf = cpuid(0x80000000u).eax;
    if (HighestExtendedLeaf >= 0x80000004u)
    {
        char Brand[49] = {};
        for (unsigned int Index = 0; Index < 3; ++Index)
        {
            const TCpuidRegisters Leaf = cpuid(0x80000002u + Index);
            std::memcpy(Brand + 16 * Index, &Leaf.eax, 4);
            std::memcpy(Brand + 16 * Index + 4, &Leaf.ebx, 4);
            std::memcpy(Brand + 16 * Index + 8, &Leaf.ecx, 4);
            std::memcpy(Brand + 16 * Index + 12, &Leaf.edx, 4);
        }
        Information.brandName = QString::fromUtf8(Brand).simplified();
    }
    else
    {
        Information.brandName = QStringLiteral("Acquiring Brand Name not supported");
    }
    Information.is64BitCapable = HighestExtendedLeaf >= 0x80000001u && (cpuid(0x80000001u).edx & (1u << 29)) != 0;
    const TCpuidRegisters Leaf1 = cpuid(1);
    Information.hasSSE = (Leaf1.edx & (1u << 25)) != 0;
    Information.hasSSE2 = (Leaf1.edx & (1u << 26)) != 0;
#endif
    getProcessorCounts(Information.numaNodeCount, Information.processorPackageCount, Information.coreCount,
                       Information.logicalProcessorCount);
    Information.maximumFrequency = getMaximumProcessorFrequency();
    return Information;
}

TOperatingSystemInformation TSystemSurveyValueRetriever::getOperatingSystemInformation() const
{
    TOperatingSystemInformation Information;
    Information.family = QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
    Information.productName = QSysInfo::prettyProductName();
    return Information;
}

uint64_t TSystemSurveyValueRetriever::getTotalPhysicalMemory() const
{
    return totalPhysicalMemoryFromMeminfo(readSystemFile(QStringLiteral("/proc/meminfo")));
}

void TSystemSurveyValueRetriever::getProcessorCounts(int& NumaNodes, int& Packages, int& Cores,
                                                     int& LogicalProcessors) const
{
    NumaNodes = 0;
    Packages = 0;
    Cores = 0;
    LogicalProcessors = 0;
    processorCountsFromCpuinfo(readSystemFile(QStringLiteral("/proc/cpuinfo")), Packages, Cores, LogicalProcessors);
    NumaNodes = QDir(QStringLiteral("/sys/devices/system/node"))
                    .entryList({QStringLiteral("node*")}, QDir::Dirs | QDir::NoDotAndDotDot)
                    .size();
}

double TSystemSurveyValueRetriever::getMaximumProcessorFrequency() const
{
    double Maximum = 0.0;
    const QDir Cpus(QStringLiteral("/sys/devices/system/cpu"));
    for (const QString& Cpu : Cpus.entryList({QStringLiteral("cpu[0-9]*")}, QDir::Dirs | QDir::NoDotAndDotDot))
    {
        bool Ok = false;
        const double KiloHertz =
            readSystemFile(Cpus.filePath(Cpu + QStringLiteral("/cpufreq/cpuinfo_max_freq"))).trimmed().toDouble(&Ok);
        if (Ok)
        {
            Maximum = std::max(Maximum, KiloHertz / 1000.0);
        }
    }
    if (Maximum > 0.0)
    {
        return Maximum;
    }
    // Without frequency scaling (virtual machines), the nominal speed in /proc/cpuinfo.
    for (const QByteArray& Line : readSystemFile(QStringLiteral("/proc/cpuinfo")).split('\n'))
    {
        if (Line.startsWith("cpu MHz"))
        {
            Maximum = std::max(Maximum, Line.mid(Line.indexOf(':') + 1).trimmed().toDouble());
        }
    }
    return Maximum;
}

std::vector<TVideoControllerInformation> TSystemSurveyValueRetriever::getVideoControllers() const
{
    std::vector<TVideoControllerInformation> Controllers;
    QOffscreenSurface Surface;
    Surface.create();
    QOpenGLContext Context;
    if (!Surface.isValid() || !Context.create() || !Context.makeCurrent(&Surface))
    {
        return Controllers;
    }
    QOpenGLFunctions* pFunctions = Context.functions();
    auto text = [pFunctions](GLenum Name)
    {
        const GLubyte* pText = pFunctions->glGetString(Name);
        return pText != nullptr ? QString::fromLatin1(reinterpret_cast<const char*>(pText)) : QString();
    };
    TVideoControllerInformation Controller;
    Controller.name = text(GL_RENDERER);
    Controller.driverVersion = text(GL_VERSION);
    Context.doneCurrent();
    if (!Controller.name.isEmpty())
    {
        Controllers.push_back(Controller);
    }
    return Controllers;
}

} // namespace systemsurvey

#undef NORVA_HAS_CPUID
