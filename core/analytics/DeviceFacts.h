#pragma once
// Facts about this machine for the "device_info" event, read from Linux sources. Each reader
// takes its source path so tests can hand it a prepared file.
#include <QLocale>
#include <QString>

struct BatteryReading {
    QString status = "Unknown";  // "Unknown", "Charging", "Discharging", "NotCharging", "Full"
    float level = -1;            // 0..1; -1 when there is no reading
};

class DeviceFacts {
public:
    // The first "Battery" under /sys/class/power_supply; none on most desktops.
    static BatteryReading Battery(const QString& powerSupplyDir = "/sys/class/power_supply");
    // MemTotal of /proc/meminfo in megabytes; 0 when unreadable.
    static int MemoryMegabytes(const QString& meminfoPath = "/proc/meminfo");
    // "model name" of /proc/cpuinfo; the CPU architecture when there is none.
    static QString ProcessorName(const QString& cpuinfoPath = "/proc/cpuinfo");
    // The English name of a language, as the service expects it ("English", "ChineseSimplified").
    static QString LanguageName(const QLocale& locale);
    // The renderer of the current OpenGL context; "unknown" when no context is current.
    static QString GraphicsDeviceName();
};
