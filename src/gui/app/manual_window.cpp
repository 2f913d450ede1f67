/*
 * Builds the program's own manual viewer: a top-level window with a text browser and three
 * buttons. The back and forward buttons are enabled and disabled by the browser's history signals.
 * The window deletes itself when closed, so whoever made it must not use its pointer after
 * closing. showPage sets the browser's source, so every page shown enters the browser's history.
 */
#include "gui/app/manual_window.h"

#include "core/app/product.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace pentad::gui {

// Qt::Window makes this a separate top-level window, while the parent still owns it and destroys
// it with itself.
TfrmManual::TfrmManual(const QUrl& contents, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TfrmManual"));
    setWindowTitle(QStringLiteral("帮助 - ") + product::kTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(880, 680);

    txtManual_ = new QTextBrowser(this);
    txtManual_->setObjectName(QStringLiteral("txtManual"));
    // External addresses are handed to the desktop; relative links within the manual load in the
    // browser.
    txtManual_->setOpenExternalLinks(true);

    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // With auto-default off, Enter in the window presses no button.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* home = button("cmdContents", QStringLiteral("目录"));
    QPushButton* back = button("cmdBack", QStringLiteral("后退"));
    QPushButton* forward = button("cmdForward", QStringLiteral("前进"));
    // Both start disabled because the history is empty; the backwardAvailable and forwardAvailable
    // signals switch them afterwards.
    back->setEnabled(false);
    forward->setEnabled(false);
    // contents is captured by value; 目录 loads the first page as a new history entry.
    connect(home, &QPushButton::clicked, this, [this, contents] { showPage(contents); });
    connect(back, &QPushButton::clicked, txtManual_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, txtManual_, &QTextBrowser::forward);
    connect(txtManual_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(txtManual_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(home);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(txtManual_);
}

void TfrmManual::showPage(const QUrl& page) {
    txtManual_->setSource(page);
}

} // namespace pentad::gui
