// Qt's own texts read in Chinese whatever the system's language.

#include "gui/app/qt_texts.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

class TestQtTexts : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The install must succeed before any widget is made, since every later check expects the
    // translated texts; a false return fails the whole run.
    void initTestCase() { QVERIFY(pentad::gui::installChineseQtTexts(*QApplication::instance())); }

    void fieldMenuAndButtons() {
        QLineEdit field;
        // createStandardContextMenu hands over a menu the caller owns; the unique_ptr deletes it
        // when the test ends.
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text().section(u'\t', 0, 0);
        for (const char* text : {"撤消(&U)", "剪切(&T)", "复制(&C)", "粘贴(&P)"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), qPrintable(texts.join(u' ')));
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // The file dialogs write dates and sizes by the system locale.
        QCOMPARE(QLocale().name(), QStringLiteral("zh_CN"));
        QCOMPARE(QLocale::system().name(), QStringLiteral("zh_CN"));
        QVERIFY(QLocale::system().formattedDataSize(300).contains(QStringLiteral("字节")));
        QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    }
};

int main(int argc, char* argv[]) {
    // Called before QApplication is constructed; the test later expects both QLocale() and
    // QLocale::system() to report zh_CN.
    pentad::gui::useChineseFormats();
    QApplication app(argc, argv);
    TestQtTexts test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_texts.moc"
