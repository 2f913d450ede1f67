/*
 * Runs one download from a source picked in a list, with a one-second QTimer as its watch.
 * cmdOKClick starts the download and the timer, Timer1Timer gives up after kTimeLimitTicks ticks,
 * and the download's finished signal brings the outcome to downloadFinished. backToIdle is the
 * shared way out of a refused start, a failure, a time-out and closing: it aborts the download,
 * stops the timer and restores the idle caption.
 */
#include "gui/store/tfrm_data_down.h"

#include "core/app/app_settings.h"
#include "core/app/product.h"
#include "core/store/download_answer.h"
#include "gui/widgets/button_row.h"
#include "gui/widgets/prompt.h"
#include "net/draw_download.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace pentad::gui {

namespace {

const QString kIdle = QStringLiteral("下载数据");

QLabel* addLabel(QVBoxLayout* layout, const char* name, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

} // namespace

TfrmDataDown::TfrmDataDown(store::DrawStore& store, const app::AppSettings& settings,
                           QWidget* parent)
    : QDialog(parent), settings_(settings), download_(new net::DrawDownload(store, this)) {
    setObjectName(QStringLiteral("TfrmDataDown"));
    setWindowTitle(QStringLiteral("数据下载"));
    auto* layout = new QVBoxLayout(this);
    addLabel(layout, "Label1", QStringLiteral("数据来源：(两个服务器和一个文本数据源)"));
    cmbDownHost_ = new QComboBox(this);
    cmbDownHost_->setObjectName(QStringLiteral("cmbDownHost"));
    // Each source is stored as its enum value in the item data, which cmdOKClick casts back to
    // pick the source and its address from the settings.
    for (app::DrawSource source : app::kDrawSources)
        cmbDownHost_->addItem(app::sourceCaption(source), static_cast<int>(source));
    layout->addWidget(cmbDownHost_);
    labStatus_ = addLabel(layout, "labStatus", kIdle);
    labVersion_ =
        addLabel(layout, "labVersion", QStringLiteral("当前程序最新版本：") + product::kVersion);
    QLabel* labNew = addLabel(layout, "labNew",
                              QStringLiteral("<a href=\"%1\">如果有升级，请按此察看更新说明</a>")
                                  .arg(settings_.webAddress(app::WebSite::Home).toHtmlEscaped()));
    labNew->setOpenExternalLinks(true);

    layout->addLayout(
        buttonRow(this, {"cmdOK", QStringLiteral("确定"), "cmdCancel", QStringLiteral("取消")},
                  [this] { cmdOKClick(); }));
    setMinimumWidth(360);

    Timer1_.setObjectName(QStringLiteral("Timer1"));
    Timer1_.setInterval(1000);
    connect(&Timer1_, &QTimer::timeout, this, &TfrmDataDown::Timer1Timer);
    connect(download_, &net::DrawDownload::finished, this, &TfrmDataDown::downloadFinished);
}

TfrmDataDown::~TfrmDataDown() = default;

void TfrmDataDown::cmdOKClick() {
    const auto source = static_cast<app::DrawSource>(cmbDownHost_->currentData().toInt());
    QString error;
    // A start that is refused goes straight back to idle and shows the reason start wrote into
    // error; the timer is never started.
    if (!download_->start(source, settings_.drawSourceAddress(source), &error)) {
        backToIdle();
        Prompt::info(this, error);
        return;
    }
    labStatus_->setText(QStringLiteral("正在从服务器下载数据。"));
    // Counting restarts for each download, so with an interval of 1000 ms and kTimeLimitTicks of
    // 16 the time-out comes about 16 seconds after this start.
    ticks_ = 0;
    Timer1_.start();
}

void TfrmDataDown::Timer1Timer() {
    ++ticks_;
    // A download that is no longer running only needs the watch stopped.
    if (!download_->isRunning()) {
        Timer1_.stop();
        return;
    }
    if (ticks_ >= kTimeLimitTicks) {
        backToIdle();
        Prompt::info(this, net::connectionFailed());
    }
}

void TfrmDataDown::backToIdle() {
    download_->abort();
    Timer1_.stop();
    labStatus_->setText(kIdle);
}

void TfrmDataDown::downloadFinished(const net::DownloadOutcome& outcome) {
    Timer1_.stop();
    // No report means the download failed with outcome.error; a report with any rejected entries
    // goes back to idle with the refusal message; otherwise the status line describes the report.
    if (!outcome.report) {
        backToIdle();
        Prompt::info(this, outcome.error);
    } else if (!outcome.report->rejected.empty()) {
        backToIdle();
        Prompt::info(this, store::refusedAnswerMessage(*outcome.report));
    } else {
        labStatus_->setText(store::downloadStatus(*outcome.report));
    }
    // The version check runs after every outcome, failed or not; once painted red the label keeps
    // that colour, since nothing resets it.
    if (const auto notice = store::versionNotice(outcome.offeredVersion, product::kVersion)) {
        QPalette red = labVersion_->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        labVersion_->setPalette(red);
        labVersion_->setText(*notice);
    }
}

// Closing ends a download that is still running; nothing of it is stored.
void TfrmDataDown::done(int result) {
    backToIdle();
    QDialog::done(result);
}

} // namespace pentad::gui
