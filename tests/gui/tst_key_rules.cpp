// The typing rule of a memo holds for every way text gets in: Ctrl+V, the context menu's
// Paste and a drop; a refusal says why.

#include "gui/widgets/key_rules.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace pentad;
using namespace pentad::gui;

// Each data row sends the same two pastes through one way in, so the rule and its refusal message
// are checked the same way for Ctrl+V, the context menu and a drop.
class TestKeyRules : public QObject {
    Q_OBJECT

    // Opens the memo's context menu and picks its Paste item.
    static void pasteByMenu(QPlainTextEdit& memo) {
        // The zero timer runs only when events are processed; the menu opened by the sendEvent
        // below runs its own loop, so the lambda finds it as the active popup, picks Paste and
        // closes it to let sendEvent return.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* item : menu->actions())
                if (item->text().startsWith(
                        QCoreApplication::translate("QWidgetTextControl", "&Paste")))
                    item->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                memo.viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(memo.viewport(), &event);
    }
    static void drop(QPlainTextEdit& memo, const QString& text) {
        QMimeData data;
        data.setText(text);
        // A drop reaches only the widget that took the drag's entry.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo.viewport(), &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo.viewport(), &event);
    }

  private Q_SLOTS:
    void memoPastesMeetTheRule_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Ctrl+V") << "key";
        QTest::newRow("context menu") << "menu";
        QTest::newRow("drop") << "drop";
    }
    void memoPastesMeetTheRule() {
        QFETCH(QString, way);
        QPlainTextEdit memo;
        memo.show();
        QVERIFY(QTest::qWaitForWindowActive(&memo));
        KeyRuleFilter::install(&memo, filter::KeyRule::DigitsComma);
        QSignalSpy refusals(&PasteRefusals::instance(), &PasteRefusals::refused);
        const auto put = [&](const QString& text) {
            // A drop carries the text in its mime data; the clipboard is set anyway, so every way
            // starts from the same state.
            QApplication::clipboard()->setText(text);
            if (way == QLatin1String("key"))
                QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
            else if (way == QLatin1String("menu"))
                pasteByMenu(memo);
            else
                drop(memo, text);
        };
        // The x makes the whole paste refused: nothing is inserted, not even the valid 1,2, and
        // one refusal is signalled.
        put(QStringLiteral("1,2\nx"));
        QCOMPARE(memo.toPlainText(), QString());
        QCOMPARE(refusals.size(), 1);
        QCOMPARE(refusals[0][0].toString(),
                 QStringLiteral("粘贴的内容未被接受：该输入框只能输入数字和“,”"));
        // Line breaks pass along with digits and commas; an accepted paste signals no refusal, so
        // the count stays at one.
        put(QStringLiteral("1,2\n3"));
        QCOMPARE(memo.toPlainText(), QStringLiteral("1,2\n3"));
        QCOMPARE(refusals.size(), 1);
    }
};

QTEST_MAIN(TestKeyRules)
#include "tst_key_rules.moc"
