/*
 * Device facts are read from small files written into temporary folders laid out like Linux's
 * power supply and proc entries, so the results do not depend on the machine. The functions take
 * the path to read as an argument, which makes this possible. Missing or unreadable sources are
 * expected to give a fallback value rather than an error. Language names are derived from a
 * QLocale alone.
 */
#include "core/analytics/DeviceFacts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
void Write(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // In a helper, ASSERT only leaves the helper; the calling test goes on without the file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}
}

TEST(DeviceFactsTest, BatteryFromPowerSupplyFolder)
{
    const struct {
        const char* status;
        const char* capacity;
        const char* expectStatus;
        // The level is a fraction of 1, so a capacity of 57 gives 0.57; -1 means unknown, as with
        // the empty capacity in the last row.
        float expectLevel;
    } rows[] = {
        {"Charging\n", "57\n", "Charging", 0.57f},   {"Discharging", "100", "Discharging", 1.0f},
        {"Not charging", "80", "NotCharging", 0.8f}, {"Full", "100", "Full", 1.0f},
        {"Something new", "", "Unknown", -1.0f},
    };
    for (const auto& row : rows) {
        // A new folder for each row keeps files of the previous row from being read.
        QTemporaryDir dir;
        Write(dir.filePath("AC/type"), "Mains\n");  // not a battery: skipped
        Write(dir.filePath("BAT0/type"), "Battery\n");
        Write(dir.filePath("BAT0/status"), row.status);
        Write(dir.filePath("BAT0/capacity"), row.capacity);
        const BatteryReading reading = DeviceFacts::Battery(dir.path());
        EXPECT_EQ(reading.status, row.expectStatus) << row.status;
        EXPECT_FLOAT_EQ(reading.level, row.expectLevel) << row.status;
    }
}

TEST(DeviceFactsTest, NoBatteryIsUnknown)
{
    QTemporaryDir dir;
    Write(dir.filePath("AC/type"), "Mains\n");
    const BatteryReading reading = DeviceFacts::Battery(dir.path());
    EXPECT_EQ(reading.status, "Unknown");
    EXPECT_EQ(reading.level, -1.0f);
    // A folder that does not exist is treated like one without a battery.
    EXPECT_EQ(DeviceFacts::Battery(dir.filePath("missing")).status, "Unknown");
}

TEST(DeviceFactsTest, MemoryAndProcessorFromProc)
{
    QTemporaryDir dir;
    Write(dir.filePath("meminfo"), "MemTotal:       16318480 kB\nMemFree:         1234 kB\n");
    Write(dir.filePath("cpuinfo"),
          "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz\n");
    Write(dir.filePath("empty"), "");
    // 16318480 kB / 1024 is slightly above 15936, and the fraction is dropped.
    EXPECT_EQ(DeviceFacts::MemoryMegabytes(dir.filePath("meminfo")), 15936);
    EXPECT_EQ(DeviceFacts::MemoryMegabytes(dir.filePath("missing")), 0);
    EXPECT_EQ(DeviceFacts::ProcessorName(dir.filePath("cpuinfo")), "Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz");
    EXPECT_FALSE(DeviceFacts::ProcessorName(dir.filePath("empty")).isEmpty());  // falls back to the architecture
}

TEST(DeviceFactsTest, LanguageNames)
{
    const struct {
        QLocale locale;
        const char* name;
    } rows[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "English"},
        {QLocale(QLocale::French, QLocale::Canada), "French"},
        {QLocale(QLocale::Japanese), "Japanese"},
        {QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China), "ChineseSimplified"},
        {QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan), "ChineseTraditional"},
        {QLocale::c(), "Unknown"},
    };
    // The country is ignored, so Canadian French is just "French", but Chinese is split by script.
    // The C locale has no language and gives "Unknown".
    for (const auto& row : rows) EXPECT_EQ(DeviceFacts::LanguageName(row.locale), row.name) << row.name;
}

// The fallback here is lower case, unlike the "Unknown" used for battery and language.
TEST(DeviceFactsTest, NoGraphicsContextIsUnknown) { EXPECT_EQ(DeviceFacts::GraphicsDeviceName(), "unknown"); }
