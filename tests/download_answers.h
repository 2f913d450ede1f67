#pragma once

#include "core/text/gbk.h"
#include "local_http_server.h"

// What the local server answers in the download tests, over a store holding 2013001-2013201.
inline std::map<QString, LocalHttpServer::Answer> downloadAnswers() {
    const auto page = [](const QString& lines) {
        return pentad::text::toGbk(QStringLiteral("<html><body>") + lines +
                                   QStringLiteral("</body></html>"));
    };
    const QString marker = QStringLiteral("青禾巧选排列5导入数据-1.63<br>期号 开奖号码<br>");
    return {
        // Three new draws written three ways, and a line of another kind.
        {"good",
         {page(marker + QStringLiteral("1 2013202 4 0 7 1 9<br>1　2013203　1　2　3　4　5<br>"
                                       "1201320400000<br>2013205 40719<br>"))}},
        {"slow", {{}, true}},
        {"nomarker", {page(QStringLiteral("服务器正忙<br>"))}},
        {"malformed",
         {page(marker + QStringLiteral("1 2013202 4 0 7 1 9<br>1 2013203 4 0 7 1<br>"))}},
        {"stored",
         {page(marker + QStringLiteral("1 2013200 1 1 1 1 1<br>1 2013201 2 2 2 2 2<br>"
                                       "1 2013202 3 3 3 3 3<br>"))}},
        {"empty", {page(marker)}},
        {"newer",
         {page(QStringLiteral("青禾巧选排列5导入数据-1.70<br>期号 开奖号码<br>"
                              "1 2013202 4 0 7 1 9<br>"))}},
        // Lines kept by line breaks inside <pre>, as a browser shows them.
        {"pre",
         {pentad::text::toGbk(QStringLiteral("<html><body><pre>\r\n青禾巧选排列5导入数据-1.63\r\n"
                                             "期号 开奖号码\r\n1 2013202 4 0 7 1 9\r\n"
                                             "1 2013203 1 2 3 4 5\r\n</pre></body></html>"))}},
        // A plain text answer is read as it is, whatever it holds.
        {"plain",
         {pentad::text::toGbk(
              QStringLiteral("青禾巧选排列5导入数据-1.63\r\n期号 <body> 开奖号码\r\n"
                             "1 2013202 4 0 7 1 9\r\n")),
          false, "text/plain; charset=GBK"}},
        // Far more than any history: one line of 5 MB, announced or not.
        {"huge.txt", {QByteArray(5 << 20, '7'), false, "text/plain"}},
        {"unsized.txt", {QByteArray(5 << 20, '7'), false, "text/plain", true}},
        {"feed.txt",
         {"period,d1,d2,d3,d4,d5\r\n2013200,1,1,1,1,1\r\n2013202 2013-08-01 "
          "40719\r\n2013203 1 2 3 4 5\r\n"}},
    };
}
