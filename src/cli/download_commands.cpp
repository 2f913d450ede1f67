/*
 * Runs the download command. It checks the options, opens the store, starts a DrawDownload from
 * the chosen source to the --url address or the one in the settings, then waits in a local event
 * loop until the answer arrives or the time runs out. No answer in time, no report, or any
 * rejected line exits failed. Otherwise the import summary is printed. A version notice the source
 * offers is printed before the report is looked at.
 */
#include "download_commands.h"

#include "cli_options.h"
#include "core/app/app_settings.h"
#include "core/app/product.h"
#include "core/store/download_answer.h"
#include "core/store/draw_store.h"
#include "net/draw_download.h"

#include <QEventLoop>
#include <QTimer>

using namespace pentad;

namespace {

const char* const kDownloadUsage =
    "用法：pentad-cli download [--server 1|2|feed] [--url BASE] [--timeout SECONDS]";

// The bound of the whole download, in seconds.
constexpr int kMinSeconds = 1;
constexpr int kMaxSeconds = 600;

// The answer of the source, or nothing when the time ran out first.
std::optional<net::DownloadOutcome> fetch(net::DrawDownload& download, int seconds) {
    std::optional<net::DownloadOutcome> outcome;
    // The local loop runs until the finished signal or the timer quits it. At the 600-second
    // maximum the delay is 600000 ms, which fits an int.
    QEventLoop loop;
    QObject::connect(&download, &net::DrawDownload::finished, &loop,
                     [&](const net::DownloadOutcome& arrived) {
                         outcome = arrived;
                         loop.quit();
                     });
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    // Stops a download still running once the time has run out. In that case outcome stays empty.
    download.abort();
    return outcome;
}

} // namespace

int runDownload(CliContext& context) {
    std::map<QString, QString> options;
    const QStringList known = {QStringLiteral("--server"), QStringLiteral("--url"),
                               QStringLiteral("--timeout")};
    const bool parsed = parseOptions(context.args, known, &options);
    const auto option = [&options](const char* name, const QString& fallback) {
        const auto it = options.find(QString::fromLatin1(name));
        return it == options.end() ? fallback : it->second;
    };
    // The source defaults to "1". A parse failure and an unknown source share one usage message.
    const auto source = app::sourceFromName(option("--server", QStringLiteral("1")));
    if (!parsed || !source) {
        context.err << kDownloadUsage << Qt::endl;
        return kExitUsage;
    }
    // Defaults to 16 seconds. "0", "601" or non-numeric text is refused with the allowed range.
    const QString secondsText = option("--timeout", QStringLiteral("16"));
    bool secondsOk = false;
    const int seconds = secondsText.toInt(&secondsOk);
    if (!secondsOk || seconds < kMinSeconds || seconds > kMaxSeconds) {
        context.err << "--timeout 的值“" << secondsText << "”应为 " << kMinSeconds << " 到 "
                    << kMaxSeconds << " 的秒数。\n"
                    << kDownloadUsage << Qt::endl;
        return kExitUsage;
    }
    store::DrawStore store;
    if (!openStore(context, store))
        return kExitFailed;
    const app::AppSettings settings(context.paths.settingsFile);
    // --url overrides the address the settings keep for this source.
    const QString address = option("--url", settings.drawSourceAddress(*source));
    net::DrawDownload download(store, nullptr);
    QString error;
    if (!download.start(*source, address, &error)) {
        context.err << error << Qt::endl;
        return kExitFailed;
    }
    // The request is printed before the wait, so it shows even when the time runs out.
    context.out << "下载：" << download.request() << Qt::endl;
    const auto outcome = fetch(download, seconds);
    if (!outcome) {
        context.err << net::connectionFailed() << Qt::endl;
        return kExitFailed;
    }
    // The notice is printed even when the answer is refused below.
    if (const auto notice = store::versionNotice(outcome->offeredVersion, product::kVersion))
        context.out << *notice << Qt::endl;
    if (!outcome->report) {
        context.err << outcome->error << Qt::endl;
        return kExitFailed;
    }
    // One rejected line is enough to fail the command, with the refusal message in place of the
    // summary.
    if (!outcome->report->rejected.empty()) {
        context.err << store::refusedAnswerMessage(*outcome->report) << Qt::endl;
        return kExitFailed;
    }
    context.out << store::describeImport(*outcome->report) << Qt::endl;
    return kExitOk;
}
