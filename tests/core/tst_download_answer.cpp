/*
 * Tests reading and storing downloaded draw data. parseServiceAnswer reads a marker line that may
 * carry a version, a heading line, and then lines of sequence, period and five digits.
 * parseFeedAnswer reads CSV or space-separated period lines instead. answerText turns a GBK page
 * into text before parsing. storeAnswer writes an answer into a DrawStore only when no line was
 * refused, and its report feeds downloadStatus and refusedAnswerMessage. versionNotice, the
 * request addresses and the per-source settings are checked as well.
 */
#include "core/app/app_settings.h"
#include "core/app/draw_sources.h"
#include "core/store/download_answer.h"
#include "core/store/draw_store.h"
#include "core/text/excerpt.h"
#include "core/text/gbk.h"
#include "store_fixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::store;

// Lets std::optional<int> serve as a QTest data column.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

const QString kHead = QStringLiteral("青禾巧选排列5导入数据-1.63\n期号 开奖号码\n");

// A store in a temporary folder holding 2013001-2013201.
struct StoreFixture {
    // Opens a fresh database in the temporary folder and stores 201 draws of 2013.
    StoreFixture() {
        QVERIFY(store.open(dir.filePath("draws.db"), nullptr));
        QVERIFY(store.insert(drawsOfYear(2013, 201), nullptr));
    }
    // dir is declared before store, so the store is destroyed first and the database is closed
    // before the folder is removed.
    QTemporaryDir dir;
    DrawStore store;
};

} // namespace

class TestDownloadAnswer : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void drawLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<std::optional<int>>("number"); // nothing: the line yields no draw
        QTest::addColumn<bool>("refused");
        // The leading 1 is the sequence, then the period, then the five digits.
        QTest::newRow("spaces") << "1 2013202 4 0 7 1 9" << std::optional(40719) << false;
        QTest::newRow("full-width spaces")
            << "1　2013202　4　0　7　1　9" << std::optional(40719) << false;
        // Written together, the line splits into sequence 1, period 2013202 and digits 00007, so
        // the number is 7.
        QTest::newRow("written together") << "1201320200007" << std::optional(7) << false;
        // A line that does not start like a service line is passed over without being refused.
        QTest::newRow("period and number: another kind")
            << "2013202 40719" << std::optional<int>() << false;
        QTest::newRow("blank") << "" << std::optional<int>() << false;
        QTest::newRow("four digits") << "1 2013202 4 0 7 1" << std::optional<int>() << true;
        QTest::newRow("a letter") << "1 2013202 4 0 7 1 x" << std::optional<int>() << true;
        // Sequences 000 and 999 and a year after the current one are refused, not skipped.
        QTest::newRow("sequence 000") << "1 2013000 4 0 7 1 9" << std::optional<int>() << true;
        QTest::newRow("sequence 999") << "1 2013999 4 0 7 1 9" << std::optional<int>() << true;
        QTest::newRow("a year not begun") << "1 2099001 4 0 7 1 9" << std::optional<int>() << true;
    }
    void drawLines() {
        QFETCH(QString, line);
        QFETCH(std::optional<int>, number);
        QFETCH(bool, refused);
        const DownloadAnswer answer = parseServiceAnswer(kHead + line);
        QCOMPARE(answer.parsed.rejected.size(), std::size_t(refused ? 1 : 0));
        if (refused)
            QCOMPARE(answer.parsed.rejected[0].line, 3);
        QCOMPARE(answer.parsed.draws.size(), std::size_t(number ? 1 : 0));
        if (number)
            QCOMPARE(answer.parsed.draws[0], makeDraw(2013202, *number));
    }

    void theFirstTwoLinesAreNeverDraws() {
        const DownloadAnswer answer = parseServiceAnswer("青禾巧选排列5导入数据-1.63\n"
                                                         "1 2013202 4 0 7 1 9\n"
                                                         "1 2013203 1 2 3 4 5\n");
        QCOMPARE(answer.parsed.draws, std::vector<Draw>{makeDraw(2013203, 12345)});
    }

    void versionNotice_data() {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("notice");
        QTest::newRow("same version") << "青禾巧选排列5导入数据-1.63"
                                      << "";
        QTest::newRow("newer") << "青禾巧选排列5导入数据-1.70"
                               << "检测到新的程序版本：1.70 。请到主页下载。";
        // "1.7" counts as newer than "1.63", so the second part is not compared as a whole
        // integer.
        QTest::newRow("one decimal") << "青禾巧选排列5导入数据-1.7"
                                     << "检测到新的程序版本：1.7 。请到主页下载。";
        QTest::newRow("older") << "青禾巧选排列5导入数据-1.50"
                               << "";
        QTest::newRow("no version") << "青禾巧选排列5导入数据"
                                    << "";
        QTest::newRow("not a version") << "青禾巧选排列5导入数据-新版"
                                       << "";
        QTest::newRow("parts") << "青禾巧选排列5导入数据-1.63.1"
                               << "检测到新的程序版本：1.63.1 。请到主页下载。";
        // Texts a number reader takes for a huge number are no version.
        for (const char* notVersion : {"inf", "INF", "infinity", "nan", "1e3", "0x10", "+2", "2.",
                                       ".5", "1..2", "٢٫٠", "2 0", "1234567.0"})
            QTest::addRow("not a version: %s", notVersion)
                << QStringLiteral("青禾巧选排列5导入数据-") + QString::fromUtf8(notVersion) << "";
    }
    void versionNotice() {
        QFETCH(QString, marker);
        QFETCH(QString, notice);
        // versionNotice returns nothing when no notice is due, and value_or turns that into the
        // empty text expected.
        const auto shown = store::versionNotice(parseServiceAnswer(marker).offeredVersion, "1.63");
        QCOMPARE(shown.value_or(QString()), notice);
    }

    void webPageBodyInGbk() {
        const QByteArray page =
            text::toGbk("<HTML><head><title>下载</title></head><BODY bgcolor=white>\r\n"
                        "青禾巧选排列5导入数据-1.63<br>期号&nbsp;号码<BR/>\r\n"
                        "<p>1 2013202 4 0 7 1 9</p>1 2013203 1 2 3 4 5</body></html>");
        const QString text = answerText(page);
        // The page is decoded from GBK and its tags stripped, so the marker and both draws can be
        // read.
        QVERIFY(hasAnswerMarker(text));
        QCOMPARE(parseServiceAnswer(text).parsed.draws,
                 (std::vector<Draw>{makeDraw(2013202, 40719), makeDraw(2013203, 12345)}));
        // A page without the marker, or with the heading before the marker, does not count as an
        // answer.
        QVERIFY(!hasAnswerMarker(answerText("<html><body>服务器正忙</body></html>")));
        QVERIFY(!hasAnswerMarker(answerText("期号\n青禾巧选排列5导入数据-1.63")));
        // Text without tags passes through unchanged, line breaks included.
        QCOMPARE(answerText("plain\r\ntext"), QStringLiteral("plain\r\ntext"));
    }

    // Content inside pre, textarea and plaintext keeps its line breaks, so each draw stays on its
    // own line whatever surrounds it.
    void pagesKeepTheLinesABrowserShows_data() {
        QTest::addColumn<QString>("page");
        const QString marker = QStringLiteral("青禾巧选排列5导入数据-1.63");
        const QString lines =
            QStringLiteral("期号 开奖号码\n1 2013202 4 0 7 1 9\n1 2013203 1 2 3 4 5");
        QTest::newRow("pre") << "<html><body><pre>\n" + marker + "\n" + lines +
                                    "\n</pre></body></html>";
        QTest::newRow("pre after a heading, CR LF")
            << "<body><h3>" + marker + "</h3><PRE class=\"list\">" +
                   QString(lines).replace("\n", "\r\n") + "</PRE>\r\n</body>";
        QTest::newRow("textarea") << "<body>" + marker + "<br><textarea rows=9>" + lines +
                                         "</textarea></body>";
        QTest::newRow("plaintext") << "<body>" + marker + "<plaintext>\n" + lines + "\n";
        QTest::newRow("text after the pre")
            << "<body>" + marker + "<br><pre>" + lines + "</pre>其余内容</body>";
    }
    void pagesKeepTheLinesABrowserShows() {
        QFETCH(QString, page);
        const QString text = answerText(text::toGbk(page));
        QVERIFY2(hasAnswerMarker(text), qPrintable(text));
        const DownloadAnswer answer = parseServiceAnswer(text);
        QVERIFY(answer.parsed.rejected.empty());
        QCOMPARE(answer.parsed.draws,
                 (std::vector<Draw>{makeDraw(2013202, 40719), makeDraw(2013203, 12345)}));
        QCOMPARE(answer.offeredVersion, std::optional<QString>("1.63"));
    }

    void aPlainTextAnswerIsReadAsItIs() {
        const QByteArray answer = "<body> in a line\r\n1 2013202 4 0 7 1 9\r\n";
        // A text/plain content type, in any letter case, returns the bytes as they are, with tags
        // left in.
        QCOMPARE(answerText(answer, "text/plain; charset=GBK"), QString::fromLatin1(answer));
        QCOMPARE(answerText(answer, "TEXT/PLAIN"), QString::fromLatin1(answer));
        // As HTML, the tag is removed and the line breaks become spaces.
        QCOMPARE(answerText(answer, "text/html"),
                 QStringLiteral(" in a line 1 2013202 4 0 7 1 9 "));
    }

    // Each case has draws that are refused, not missing. The report must name the refused line and
    // quote it, and the store must stay unchanged.
    void drawsThatCannotBeReadAreNotCalledNoData_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("a page without line breaks")
            << answerText(text::toGbk("<body>\n青禾巧选排列5导入数据-1.63\n期号 开奖号码\n"
                                      "1 2013202 4 0 7 1 9\n1 2013203 1 2 3 4 5\n</body>"))
            << 1 << "“1 2013202 4 0 7 1 9 1 2013203 1 2 3 4 5”";
        QTest::newRow("a draw in the header line")
            << "青禾巧选排列5导入数据-1.63\n期号 开奖号码 1201320240719" << 2 << "“1201320240719”";
        QTest::newRow("a draw after other words")
            << kHead + "第一期：1 2013202 4 0 7 1 9" << 3 << "“1 2013202 4 0 7 1 9”";
    }
    void drawsThatCannotBeReadAreNotCalledNoData() {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, quoted);
        StoreFixture f;
        const auto report = storeAnswer(f.store, parseServiceAnswer(text), nullptr);
        QVERIFY(report);
        QCOMPARE(report->added, 0);
        QCOMPARE(report->rejected.size(), std::size_t(1));
        QCOMPARE(report->rejected[0].line, line);
        const QString message = refusedAnswerMessage(*report);
        QVERIFY2(message.startsWith("下载的数据有误，没有保存任何数据。") &&
                     message.contains(quoted + "像是开奖数据"),
                 qPrintable(message));
        // The fixture's 201 draws are all still there.
        QCOMPARE(f.store.newestFirst().size(), std::size_t(201));
    }

    void aLongRefusedLineIsQuotedShort() {
        // The 1 << 20 extra digits make the line far longer than any quote.
        const QString line = "1 2013202 4 0 7 1 9" + QString(1 << 20, u'9');
        const DownloadAnswer answer = parseServiceAnswer(kHead + line);
        QCOMPARE(answer.parsed.rejected.size(), std::size_t(1));
        const QString reason = answer.parsed.rejected[0].reason;
        // The quote stops at kExcerptChars characters and ends with an ellipsis, which keeps the
        // reason under twice that length.
        QVERIFY2(reason.startsWith("“" + line.left(text::kExcerptChars) + "…”应为"),
                 qPrintable(reason.left(200)));
        QVERIFY(reason.size() < 2 * text::kExcerptChars);
    }

    void storingAnAnswer_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("status");
        QTest::newRow("new draws")
            << "1 2013202 4 0 7 1 9\n1 2013203 1 2 3 4 5" << 2 << "数据下载添加已成功。新增 2 期。";
        // 2013200 and 2013201 are already stored and are skipped. Only 2013202 is added.
        QTest::newRow("periods already stored")
            << "1 2013200 1 1 1 1 1\n1 2013201 2 2 2 2 2\n1 2013202 3 3 3 3 3" << 1
            << "数据下载添加已成功。新增 1 期，跳过 2 期。";
        QTest::newRow("only stored periods")
            << "1 2013201 2 2 2 2 2" << 0 << "没有找到新的开奖数据，跳过 1 期。";
        // The marker with no draw lines gives its own status, without a skip count.
        QTest::newRow("the marker without draw lines") << "" << 0 << "没有找到新的开奖数据。";
    }
    void storingAnAnswer() {
        QFETCH(QString, lines);
        QFETCH(int, added);
        QFETCH(QString, status);
        StoreFixture f;
        QString error;
        const auto report = storeAnswer(f.store, parseServiceAnswer(kHead + lines), &error);
        QVERIFY2(report, qPrintable(error));
        QCOMPARE(report->added, added);
        QCOMPARE(downloadStatus(*report), status);
        QCOMPARE(f.store.newestFirst().size(), std::size_t(201 + added));
        // Stored periods keep their digits.
        QCOMPARE(f.store.newestFirst()[std::size_t(added)], drawsOfYear(2013, 201).back());
    }

    void aRefusedLineStoresNothingOfTheAnswer() {
        StoreFixture f;
        const auto report = storeAnswer(
            f.store, parseServiceAnswer(kHead + "1 2013202 4 0 7 1 9\n1 2013203 4 0 7 1"), nullptr);
        QVERIFY(report);
        QCOMPARE(report->added, 0);
        QCOMPARE(report->rejected.size(), std::size_t(1));
        QCOMPARE(report->rejected[0].line, 4);
        QVERIFY2(
            refusedAnswerMessage(*report).startsWith(
                "下载的数据有误，没有保存任何数据。\n新增 0 期，跳过 0 期，拒绝 1 行\n第 4 行："),
            qPrintable(refusedAnswerMessage(*report)));
        // The valid line is not stored either, so nothing of the answer is kept.
        QCOMPARE(f.store.newestFirst().size(), std::size_t(201));
    }

    void theFeedFillsEveryPeriodNotStored() {
        // 2013001-2013201 without 2013150.
        QTemporaryDir dir;
        DrawStore store;
        QVERIFY(store.open(dir.filePath("draws.db"), nullptr));
        std::vector<Draw> draws = drawsOfYear(2013, 201);
        // Index 149 of draws starting at 2013001 is 2013150.
        draws.erase(draws.begin() + 149);
        QVERIFY(store.insert(draws, nullptr));
        const DownloadAnswer answer =
            parseFeedAnswer("period,d1,d2,d3,d4,d5\n2013100,1,1,1,1,1\n2013202 2013-08-01 40719\n"
                            "2013203 1 2 3 4 5\n2013150,1,1,1,1,1\n");
        // A feed answer offers no version.
        QVERIFY(!answer.offeredVersion);
        const auto report = storeAnswer(store, answer, nullptr);
        QVERIFY(report);
        // 2013202, 2013203 and the missing 2013150 are added. 2013100 is already stored and is
        // skipped.
        QCOMPARE(downloadStatus(*report),
                 QStringLiteral("数据下载添加已成功。新增 3 期，跳过 1 期。"));
        QCOMPARE(store.newestFirst()[0], makeDraw(2013203, 12345));
        QCOMPARE(store.newestFirst()[1], makeDraw(2013202, 40719));
        QCOMPARE(store.newestFirst()[store.indexOf(2013150).value()], makeDraw(2013150, 11111));
        QCOMPARE(store.newestFirst().size(), std::size_t(203));
    }

    // Whatever the source, a period the rule refuses is a refused line and nothing of the
    // answer is stored: the newest stored period stays the real one.
    void periodsTheRuleRefusesStoreNothing_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("reason");
        QTest::newRow("service: a year not begun")
            << true << "1 2013202 4 0 7 1 9\n1 2099001 1 2 3 4 5"
            << "期号 2099001 晚于今年，不可信";
        QTest::newRow("service: sequence 999")
            << true << "1 2013999 1 2 3 4 5"
            << "期号 2013999 的后三位是当年的第几期，应为 001-366";
        QTest::newRow("feed: a year not begun") << false << "2013202,4,0,7,1,9\n2099001,1,2,3,4,5"
                                                << "期号 2099001 晚于今年，不可信";
        // The feed applies the same period rule: sequence 367 is refused with the 001-366 reason.
        QTest::newRow("feed: sequence 367") << false << "2013367 12345"
                                            << "期号 2013367 的后三位是当年的第几期，应为 001-366";
    }
    void periodsTheRuleRefusesStoreNothing() {
        QFETCH(bool, service);
        QFETCH(QString, lines);
        QFETCH(QString, reason);
        StoreFixture f;
        const DownloadAnswer answer =
            service ? parseServiceAnswer(kHead + lines) : parseFeedAnswer(lines);
        const auto report = storeAnswer(f.store, answer, nullptr);
        QVERIFY(report);
        QCOMPARE(report->added, 0);
        QCOMPARE(report->rejected.size(), std::size_t(1));
        QCOMPARE(report->rejected[0].reason, reason);
        // The newest stored period is still the fixture's last, 2013201.
        QCOMPARE(f.store.newestPeriod(), std::optional(2013201));
        QCOMPARE(f.store.newestFirst().size(), std::size_t(201));
    }

    void requestAddresses_data() {
        QTest::addColumn<app::DrawSource>("source");
        QTest::addColumn<std::optional<int>>("newest");
        QTest::addColumn<QString>("request");
        QTest::newRow("server 1") << app::DrawSource::Server1 << std::optional(2013201)
                                  << "http://host:8080/cn/datadown/datadown5d2.asp?ItemNo5=2013201";
        QTest::newRow("server 2") << app::DrawSource::Server2 << std::optional(2013201)
                                  << "http://host:8080/datadown/datadown5d2.asp?ItemNo5=2013201";
        // An empty store asks with 0000000.
        QTest::newRow("empty store")
            << app::DrawSource::Server1 << std::optional<int>()
            << "http://host:8080/cn/datadown/datadown5d2.asp?ItemNo5=0000000";
        // The text feed uses the configured address as it is.
        QTest::newRow("text feed")
            << app::DrawSource::TextFeed << std::optional(2013201) << "http://host:8080";
    }
    void requestAddresses() {
        QFETCH(app::DrawSource, source);
        QFETCH(std::optional<int>, newest);
        QFETCH(QString, request);
        QCOMPARE(app::requestAddress(source, "http://host:8080", newest), request);
    }

    void sourceAddressesLiveInTheSettingsFile() {
        QTemporaryDir dir;
        app::AppSettings settings(dir.filePath("Pentad.ini"));
        // A new settings file gives every source its default address.
        for (app::DrawSource source : app::kDrawSources)
            QCOMPARE(settings.drawSourceAddress(source), app::defaultSourceAddress(source));
        QVERIFY(settings.setDrawSourceAddress(app::DrawSource::TextFeed, "http://h/list.txt"));
        // A second AppSettings on the same file reads the stored address back.
        QCOMPARE(app::AppSettings(dir.filePath("Pentad.ini"))
                     .drawSourceAddress(app::DrawSource::TextFeed),
                 QStringLiteral("http://h/list.txt"));
        // Changing one source leaves the others at their defaults.
        QCOMPARE(settings.drawSourceAddress(app::DrawSource::Server1),
                 app::defaultSourceAddress(app::DrawSource::Server1));
        QCOMPARE(app::sourceFromName("feed"), std::optional(app::DrawSource::TextFeed));
        // "3" names no source, so nothing is returned.
        QCOMPARE(app::sourceFromName("3"), std::optional<app::DrawSource>());
    }
};

QTEST_GUILESS_MAIN(TestDownloadAnswer)
#include "tst_download_answer.moc"
