/*
 * Builds the fixed-size about dialog: an enlarged bold title, the version, a line of caution, a
 * label with two links, and an OK button that accepts the dialog.
 */
#include "gui/app/about_box.h"

#include "core/app/product.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pentad::gui {

TfrmAbout::TfrmAbout(const QString& officialSite, const QString& homePage, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmAbout"));
    setWindowTitle(QStringLiteral("关于"));
    // A fixed box: a close button, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it and it
    // fits its texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 16, 24, 12);
    auto* title = new QLabel(product::kTitle, this);
    QFont big = title->font();
    // The title is six points larger than the label's default font.
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("版  本：1.63"), this), 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("买彩谨慎，量力而行"), this), 0, Qt::AlignHCenter);
    auto* links = new QLabel(
        QStringLiteral("<a href=\"%1\">体彩官方网站</a> · <a href=\"%2\">%3</a>")
            .arg(officialSite.toHtmlEscaped(), homePage.toHtmlEscaped(), product::kMaker),
        this);
    // A click on a link opens it on the desktop and does not stay inside the label.
    links->setOpenExternalLinks(true);
    layout->addWidget(links, 0, Qt::AlignHCenter);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace pentad::gui
