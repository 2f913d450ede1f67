#pragma once

// The real draw history the program ships, imported once into a temporary store.

#include "core/store/draw_import.h"
#include "core/store/draw_store.h"

#include <QFile>
#include <QTemporaryDir>

namespace bench {

inline const QString kHistoryFile = QStringLiteral(PENTAD_HISTORY_FILE);

struct RealHistory {
    QTemporaryDir dir;
    pentad::store::DrawStore store;
    bool loaded = false;
    RealHistory() {
        loaded = QFile::exists(kHistoryFile) &&
                 store.open(dir.filePath(QStringLiteral("draws.db")), nullptr) &&
                 pentad::store::importDrawFile(store, kHistoryFile, nullptr).has_value();
    }
};

inline RealHistory& realHistory() {
    static RealHistory h;
    return h;
}

} // namespace bench
