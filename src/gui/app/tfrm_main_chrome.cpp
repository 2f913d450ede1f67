// The main window's toolbar, menu and status bar; the toolbar and menu are built from the
// panel table.

#include "gui/app/tfrm_main.h"

#include "gui/app/panel_table.h"
#include "gui/app/status_hints.h"
#include "gui/panels/panel.h"
#include "gui/panels/panel_context.h"
#include "gui/widgets/glyph_icon.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace pentad::gui {

void TfrmMain::buildToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("工具栏"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(24, 24));
    // The button of the panel in front shows as current, whichever way the panel came up.
    panelButtons_ = new QButtonGroup(bar);
    panelButtons_->setExclusive(true);
    // The group starts as the first row's, so no separator comes before the first button; each
    // change of toolbarGroup between rows adds one. For example, groups 1, 1, 2 give two buttons,
    // a separator, then the third.
    int group = panelTable().front().toolbarGroup;
    for (const PanelRow& row : panelTable()) {
        if (row.toolbarGroup != group)
            bar->addSeparator();
        group = row.toolbarGroup;
        const PanelButton& info = row.button;
        auto* button = new QToolButton(bar);
        // Object names are read as Latin-1; the texts below are read as UTF-8.
        button->setObjectName(QString::fromLatin1(info.name));
        button->setText(QString::fromUtf8(info.caption));
        button->setToolTip(QString::fromUtf8(info.hint));
        // The same hint serves as tooltip and status tip; the status tip reaches StatusHints
        // through the window's event filter.
        button->setStatusTip(QString::fromUtf8(info.hint));
        // The icon is drawn from the first character of the glyph text on the row's tile colour.
        button->setIcon(glyphIcon(QString::fromUtf8(info.glyph).front(), QColor(info.tile)));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setMinimumHeight(45);
        button->setCheckable(true);
        // Button ids are the panel codes, so showPanel finds a button by its code; in an exclusive
        // group, checking one button unchecks the rest.
        panelButtons_->addButton(button, static_cast<int>(row.code));
        connect(button, &QToolButton::clicked, this, [this, code = row.code] { showPanel(code); });
        bar->addWidget(button);
    }
}

void TfrmMain::buildMenu() {
    QMenuBar* bar = menuBar();
    // Adds a named item whose trigger runs a TfrmMain member or a lambda, with this window as the
    // context.
    const auto add = [this](QMenu* menu, const char* name, const char* text, auto handler) {
        QAction* action = menu->addAction(QString::fromUtf8(text));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    const auto menu = [bar](const char* name, const char* title) {
        QMenu* m = bar->addMenu(QString::fromUtf8(title));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    // The items of the panels that a menu holds, each followed by the panel's own actions.
    const auto addPanelItems = [this, &add](QMenu* into, PanelMenu which) {
        // Rows without a menu item, or with one for another menu, are skipped; the panel's own
        // actions follow its item, so buildPanels must already have run.
        for (const PanelRow& row : panelTable()) {
            if (!row.menuItem || row.menuItem->menu != which)
                continue;
            if (row.menuItem->separatorBefore)
                into->addSeparator();
            add(into, row.menuItem->name, row.menuItem->text,
                [this, code = row.code] { showPanel(code); });
            into->addActions(panel(row.code).menuActions());
        }
    };

    QMenu* lottery = menu("mnuLottery", "我的彩票(&M)");
    QAction* save = add(lottery, "mnuSave", "保存(&S)", &TfrmMain::mnuSaveClick);
    QMenu* print = lottery->addMenu(QStringLiteral("打印(&P)"));
    print->setObjectName(QStringLiteral("mnuPrint"));
    QAction* printNow = add(print, "mnuPrintNow", "打印可视区域", &TfrmMain::mnuPrintNowClick);
    QAction* printAll = add(print, "mnuPrintAll", "打印所有纪录", &TfrmMain::mnuPrintAllClick);
    // The items follow what the panel in front offers.
    connect(lottery, &QMenu::aboutToShow, this, [this, save, print, printNow, printAll] {
        // Reads the panel in front each time the menu opens; the print submenu is disabled only
        // when neither scope is offered.
        const Panel& front = panel(currentPanel());
        save->setEnabled(front.offersSave());
        printNow->setEnabled(front.offersPrint(PrintScope::VisibleArea));
        printAll->setEnabled(front.offersPrint(PrintScope::AllRecords));
        print->setEnabled(printNow->isEnabled() || printAll->isEnabled());
    });
    lottery->addSeparator();
    add(lottery, "mnuInsert", "号码输入(&I)", &TfrmMain::mnuInsertClick);
    add(lottery, "mnuChange", "号码修改(&M)", &TfrmMain::mnuChangeClick);
    lottery->addSeparator();
    // Exit runs close(), so it passes through closeEvent just as closing the window does.
    add(lottery, "mnuClose", "退出(&E)", &TfrmMain::close);

    // Panel items go into the menu their row names, in table order.
    addPanelItems(menu("mnuAnalysis", "数据分析(&A)"), PanelMenu::Analysis);
    addPanelItems(menu("mnuSelectMenu", "选号投注(&S)"), PanelMenu::Select);

    QMenu* tools = menu("mnuTools", "工具(&T)");
    add(tools, "mnuSet", "软件设置(&S)", &TfrmMain::mnuSetClick);
    add(tools, "mnuBeiTou", "倍投计算(&C)", &TfrmMain::mnuBeiTouClick);
    add(tools, "mnuJiao", "交集运算(&J)", &TfrmMain::mnuJiaoClick);
    tools->addSeparator();
    add(tools, "mnuDataDown", "数据下载(&D)", &TfrmMain::mnuDataDownClick);
    add(tools, "mnuImport", "导入数据", &TfrmMain::mnuImportClick);

    QMenu* help = menu("mnuHelpMenu", "帮助(&H)");
    add(help, "mnuHelp", "帮助(&H)", &TfrmMain::mnuHelpClick);
    help->addSeparator();
    add(help, "mnuGovWeb", "体彩官方网站", &TfrmMain::mnuGovWebClick);
    add(help, "mnuWeb", "主页(&W)", &TfrmMain::mnuWebClick);
    help->addSeparator();
    add(help, "mnuAbout", "关于(A)", &TfrmMain::mnuAboutClick);
}

void TfrmMain::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    // Three labels with fixed roles: 0 the game, 1 the range text, 2 the date.
    for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("statusPanel%1").arg(i));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        statusPanels_[i] = label;
    }
    // The game and the date keep the width of their texts; the middle panel takes the rest,
    // and the hints show only there.
    statusPanels_[2]->setAlignment(Qt::AlignCenter);
    // StatusHints takes label 1 into its own stack, so that label is never added to the bar
    // directly; the hints panel gets stretch 1.
    statusHints_ = new StatusHints(statusPanels_[1], bar);
    bar->addWidget(statusPanels_[0]);
    bar->addWidget(statusHints_, 1);
    bar->addWidget(statusPanels_[2]);
    // Status tips that reach the window are taken here and shown in the middle panel as hints.
    installEventFilter(statusHints_);
    // The toolbar is found by the object name set in buildToolBar, so buildToolBar must run first.
    statusHints_->clearTipsLeaving(findChild<QToolBar*>(QStringLiteral("ToolBar1")));
    // findChildren searches recursively, so the print submenu also clears a tip when it hides.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        statusHints_->clearTipOnClosing(menu);
}

} // namespace pentad::gui
