// The settings file reader: any file gives values, and a value set reads back as set while
// the file's other keys keep theirs.
#include "fuzz_check.h"

#include "core/text/gbk.h"
#include "core/text/ini_file.h"

#include <QFile>
#include <QTemporaryDir>

using namespace pentad::text;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pentad.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    IniFile ini(path);
    const QString section = QStringLiteral("PSet");
    const QString key = QStringLiteral("SFormat2");
    const QString other = QStringLiteral("AutoSaveFilter");
    ini.intValue(QStringLiteral("WindowsState"), QStringLiteral("formTop"), 0);
    const QString otherBefore = ini.value(section, other, QStringLiteral("(absent)"));
    if (!ini.setValue(section, key, QStringLiteral("* , *")))
        return 0;
    fuzzCheck(ini.value(section, key, QString()) == QStringLiteral("* , *"),
              "a set value reads back");
    // The file is written back as GBK: a value GBK cannot hold cannot stay as it was.
    const bool gbkHoldsIt = fromGbk(toGbk(otherBefore)) == otherBefore;
    fuzzCheck(!gbkHoldsIt || ini.value(section, other, QStringLiteral("(absent)")) == otherBefore,
              "other keys keep their values");
    return 0;
}
