#pragma once

#include <QString>

#include <cstdint>

namespace systemsurvey
{

// The plain records the system survey answers with.

struct TScreenInformation
{
    int width = 0;
    int height = 0;
    bool primary = false;
    int refreshRate = 0;
};

struct TProcessorInformation
{
    QString vendorName;
    QString brandName;
    bool is64BitCapable = false;
    bool hasSSE = false;
    bool hasSSE2 = false;
    int numaNodeCount = 0;
    int processorPackageCount = 0;
    int coreCount = 0;
    int logicalProcessorCount = 0;
    double maximumFrequency = 0.0;
};

struct TOperatingSystemInformation
{
    QString family;
    QString productName;
    QString reserved;
};

struct TVideoControllerInformation
{
    QString name;
    uint64_t adapterMemory = 0;
    int vendorId = 0;
    int deviceId = 0;
    QString driverVersion;
};

} // namespace systemsurvey
