#pragma once

#include "systemsurvey/systemsurveyinformation.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace systemsurvey
{

// Answers questions about the machine; keeps, writes and sends nothing. On Linux: screens from
// Qt, the processor from CPUID and /proc/cpuinfo, memory from /proc/meminfo, video controllers
// from the OpenGL renderer (a short-lived off-screen context; GUI thread).
class TSystemSurveyValueRetriever
{
public:
    virtual ~TSystemSurveyValueRetriever();

    virtual std::vector<TScreenInformation> getScreens() const;
    virtual TProcessorInformation getProcessorInformation() const;
    virtual TOperatingSystemInformation getOperatingSystemInformation() const;
    // Bytes; 0 when it cannot be read.
    virtual uint64_t getTotalPhysicalMemory() const;
    // All four are set to 0 first.
    virtual void getProcessorCounts(int& NumaNodes, int& Packages, int& Cores, int& LogicalProcessors) const;
    // Megahertz; 0.0 when unknown.
    virtual double getMaximumProcessorFrequency() const;
    virtual std::vector<TVideoControllerInformation> getVideoControllers() const;
};

// The vendor name for the 12-character vendor text of CPUID leaf 0; "Unknown Manufacturer" for
// any other text.
QString processorVendorName(const QByteArray& VendorText);
// MemTotal of a /proc/meminfo text in bytes; 0 when it is missing.
uint64_t totalPhysicalMemoryFromMeminfo(const QByteArray& Meminfo);
// Packages (distinct "physical id"), cores (distinct physical id and "core id") and logical
// processors ("processor" lines) of a /proc/cpuinfo text.
void processorCountsFromCpuinfo(const QByteArray& Cpuinfo, int& Packages, int& Cores, int& LogicalProcessors);

} // namespace systemsurvey
