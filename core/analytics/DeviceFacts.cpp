/*
 * Reads battery, memory and processor facts from system text files through ReadTrimmed, and
 * language and renderer from Qt and OpenGL. A missing source leads to a fallback value instead of
 * an error.
 */
#include "core/analytics/DeviceFacts.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>
#include <QSysInfo>

namespace {
QString ReadTrimmed(const QString& path)
{
    // A file that cannot be opened reads as empty text. Trimming drops the closing newline, which
    // would defeat the exact comparisons in StatusName and Battery.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

QString StatusName(const QString& sysfsStatus)
{
    if (sysfsStatus == "Charging") return "Charging";
    if (sysfsStatus == "Discharging") return "Discharging";
    if (sysfsStatus == "Not charging") return "NotCharging";
    if (sysfsStatus == "Full") return "Full";
    return "Unknown";
}
}

BatteryReading DeviceFacts::Battery(const QString& powerSupplyDir)
{
    const QDir dir(powerSupplyDir);
    // Sorting by name makes the choice stable when there are several batteries.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString base = dir.filePath(name) + "/";
        if (ReadTrimmed(base + "type") != "Battery") continue;
        BatteryReading reading;
        reading.status = StatusName(ReadTrimmed(base + "status"));
        // toInt gives 0 on failure, so without this flag an unreadable capacity would pass for an
        // empty battery instead of staying -1.
        bool ok = false;
        const int capacity = ReadTrimmed(base + "capacity").toInt(&ok);
        // 57 becomes 0.57, and a reading of 104 is held at 1.
        if (ok) reading.level = qBound(0, capacity, 100) / 100.0f;
        return reading;
    }
    return {};
}

int DeviceFacts::MemoryMegabytes(const QString& meminfoPath)
{
    static const QRegularExpression total(R"(^MemTotal:\s*(\d+)\s*kB)", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = total.match(ReadTrimmed(meminfoPath));
    // The file counts in kB: 16384000 gives 16000, with any remainder cut off.
    return m.hasMatch() ? static_cast<int>(m.captured(1).toLongLong() / 1024) : 0;
}

QString DeviceFacts::ProcessorName(const QString& cpuinfoPath)
{
    // The multiline option lets ^ and $ match at each line. The file repeats the name for each
    // logical processor, and the first match is enough.
    static const QRegularExpression model(R"(^model name\s*:\s*(.+)$)", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = model.match(ReadTrimmed(cpuinfoPath));
    return m.hasMatch() ? m.captured(1).trimmed() : QSysInfo::currentCpuArchitecture();
}

QString DeviceFacts::LanguageName(const QLocale& locale)
{
    const QLocale::Language language = locale.language();
    if (language == QLocale::AnyLanguage || language == QLocale::C) return "Unknown";
    // Chinese is split by script, since the language alone does not tell the two written forms
    // apart.
    if (language == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalChineseScript ? "ChineseTraditional" : "ChineseSimplified";
    QString name = QLocale::languageToString(language);
    // Names of several words are closed up, so "Swiss German" becomes "SwissGerman".
    name.remove(' ');
    return name;
}

QString DeviceFacts::GraphicsDeviceName()
{
    // Making a context only to ask would cost more than the answer is worth.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) return "unknown";
    const auto* renderer = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
    // glGetString can return null, which must not reach fromLatin1 as a renderer name.
    return renderer ? QString::fromLatin1(renderer) : QString("unknown");
}
