#pragma once

#include "core/store/draw_import.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The answers of the draw download. A service's answer is a page whose line 1 carries the
// marker "青禾巧选排列5导入数据" and, after its first "-", the newest program version; from line
// 3 on each draw is "1", the seven-digit period and the five digits, blanks anywhere. The text
// feed's answer is a draw list in the layouts the importer reads.
namespace pentad::store {

class DrawStore;

// The whole history takes a few hundred KB; an answer past this bound is not a draw list, and
// the download stops reading it.
inline constexpr qint64 kMaxAnswerBytes = 4 << 20;

// The text of an answer: decoded (UTF-8 or GBK); when it is a web page, the lines a browser
// shows of its body. An answer of the type text/plain is taken as it is.
QString answerText(const QByteArray& bytes, const QString& contentType = QString());

// Whether the service's answer arrived whole: its first line carries the marker.
bool hasAnswerMarker(const QString& text);

struct DownloadAnswer {
    ParsedDraws parsed;
    std::optional<QString> offeredVersion; // the version after the marker's "-"
};

// A draw line whose period the period rule refuses (period_rule.h) is a refused line. An
// answer of which no line could be read as a draw although one looks like a draw (its lines
// ran together, say) is refused with that line, rather than taken for no data.
DownloadAnswer parseServiceAnswer(const QString& text);
// Every period the feed lists: storing it adds those not stored, older ones too, so a gap
// in the store fills itself.
DownloadAnswer parseFeedAnswer(const QString& text);

// Stores the answer's draws that are not stored yet in one transaction; the report counts
// the stored ones as skipped. An answer with a refused line stores nothing: the report then
// lists the lines and adds nothing. Nothing and `error` when the store refuses the write.
std::optional<ImportReport> storeAnswer(DrawStore& store, const DownloadAnswer& answer,
                                        QString* error);

// The status after a stored answer: "数据下载添加已成功。新增 N 期……" or, when nothing was
// added, that nothing new was found.
QString downloadStatus(const ImportReport& report);
// The message for an answer with refused lines.
QString refusedAnswerMessage(const ImportReport& report);

// "检测到新的程序版本：V 。请到主页下载。" when the offered version V is newer than `current`.
std::optional<QString> versionNotice(const std::optional<QString>& offered, const QString& current);

} // namespace pentad::store
