/*
 * Checks the control catalogue of the filter pages and the text file that saves a FilterState. The
 * Catalogue singleton describes 22 group boxes and their controls, each with dependents, roles,
 * key rules and dialogs, and defaultFilterState builds start values from it. filterFileLines turns
 * a state into lines, and saveFilterFile writes them as GBK with CR LF. openFilterFile and
 * applyFilterFileLines read them back onto a state, while resetFilter clears only part of one.
 * Fixture helpers supply a state with every control changed, a comparison of two states, and draws
 * for the neighbour and repeat set generators.
 */
#include "filter_fixture.h"

#include "core/filter/catalogue.h"
#include "core/filter/filter_file.h"
#include "core/filter/set_generation.h"
#include "core/text/gbk.h"
#include "core/text/line_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace pentad;
using namespace pentad::filter;

namespace {

// Joins lines with CR LF, the line end a saved filter file uses, so hand-made files match saved
// ones.
QByteArray fileBytes(const QStringList& lines) {
    return text::joinCrLf(lines);
}

// Writes raw bytes without going through saveFilterFile, so a test can build short or damaged
// files. It returns true only when the file opens and every byte is written.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestFilterFile : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void groupBoxes() {
        // Boxes come in numeric order, RzGroupBox1 to RzGroupBox22, each paired with its caption
        // and the page it sits on.
        const auto& groups = Catalogue::instance().groupBoxes();
        QCOMPARE(groups.size(), std::size_t(22));
        const std::vector<std::pair<const char*, int>> expected = {
            {" 和值 ", 1},         {" 位差 ", 4},      {" 邻孤传 ", 7},  {" 奇偶 ", 1},
            {" 大小 ", 1},         {" 大小关系 ", 3},  {" 跨度 ", 10},   {" 大中小 ", 5},
            {" 012路 ", 3},        {" 质合 ", 1},      {" 其他 ", 10},   {" 二码 ", 6},
            {" 历史特征滤除 ", 8}, {" 数量表决 ", 10}, {" 复隔中 ", 7},  {" 胆码 ", 6},
            {" 交集处理 ", 10},    {" 特殊和值 ", 2},  {" 5分区间 ", 4}, {" 号码顺序 ", 5},
            {" 邻位间距 ", 9},     {" 除N余数 ", 9}};
        for (std::size_t i = 0; i < groups.size(); ++i) {
            QCOMPARE(groups[i].name, QStringLiteral("RzGroupBox") + QString::number(i + 1));
            QCOMPARE(groups[i].caption, QString::fromUtf8(expected[i].first));
            QCOMPARE(groups[i].page, expected[i].second);
        }
        // page(10) lists the 交集处理 box first, and no page from 1 to kPageCount may be empty.
        QCOMPARE(Catalogue::instance().page(10).front()->caption, QStringLiteral(" 交集处理 "));
        for (int p = 1; p <= kPageCount; ++p)
            QVERIFY(!Catalogue::instance().page(p).empty());
    }

    void controlsAreNamedOnce() {
        // set::insert returns false on a repeated name, and the failure message names that
        // control.
        std::set<QString> names;
        for (const ControlSpec* c : fixture::allControls())
            QVERIFY2(names.insert(c->name).second, qPrintable(c->name));
        // The names the test calls irregular must exist exactly as spelled, and the three names
        // after this loop must not exist at all.
        for (const char* irregular :
             {"chkSBScmp", "chkSBScmpWrong", "cmbSBSCmp", "chkSGBCMPWrong", "chkS0120", "chkS01200",
              "chkS01225", "chkSLian5", "chkSTongZu2", "txtSQ5C5", "chkSDM45", "cmbSCLSTLWJ",
              "txtSFGZZhong", "chkSTotalWrong", "chkSZDW5"})
            QVERIFY2(names.count(QString::fromLatin1(irregular)), irregular);
        QVERIFY(!names.count("chkSLian1"));
        QVERIFY(!names.count("chkSMoreSZWrong"));
        QVERIFY(!names.count("chkSJJBWrong"));
    }

    void rulesOfTheControls() {
        using fixture::rowOf;
        const Catalogue& cat = Catalogue::instance();
        // dependents lists, in a fixed order, the controls tied to a row's leading control;
        // chkSDMSet has none.
        QCOMPARE(
            rowOf("chkSQ5A").dependents(),
            (QStringList{"chkSQ5AWrong", "txtSQ5A1", "txtSQ5A2", "txtSQ5A3", "txtSQ5A4", "txtSQ5A5",
                         "chkSQ5A0", "chkSQ5A1", "chkSQ5A2", "chkSQ5A3", "chkSQ5A4", "chkSQ5A5"}));
        QCOMPARE(rowOf("chkSSum").dependents(),
                 (QStringList{"chkSSumWrong", "txtSSum", "cmdSSum"}));
        QCOMPARE(rowOf("chkSTotalWrong").dependents(),
                 (QStringList{"cmbSTotalWrongMin", "cmbSTotalWrong"}));
        QVERIFY(rowOf("chkSDMSet").dependents().isEmpty());
        QVERIFY(rowOf("txtSLCGLin").enableBox.isEmpty()); // always enabled
        // The dialog is optional. cmdSSum opens the Sum dialog, cmdSKuaDu opens one of kind Span,
        // cmdSJJC opens a keep-kill dialog of kind Kill, and chkSSum012 has none.
        QVERIFY(rowOf("cmdSSum").dialog->dialog() == SettingDialog::Sum);
        QVERIFY(rowOf("cmdSKuaDu").dialog->kind<SumKind>() == SumKind::Span);
        QVERIFY(rowOf("cmdSJJC").dialog->kind<KeepKillKind>() == KeepKillKind::Kill);
        QVERIFY(!rowOf("chkSSum012").dialog);
        QCOMPARE(rowOf("cmdSLGC").buttonCaption, QStringLiteral("生成邻孤传号码"));
        // Each of these edits must refuse typing, and the failure message names the first one that
        // doesn't.
        for (const char* readOnly :
             {"txtSJOLei", "txtSDXLei", "txtSZHLei", "txtSTMJS", "txtSTMOS", "txtSC3H", "txtSC7H",
              "txtSMoreSZ", "txtSJJB", "txtSJJC", "txtSPiPei", "txtSCP3"})
            QVERIFY2(cat.control(QString::fromLatin1(readOnly))->keys == KeyRule::ReadOnly,
                     readOnly);
        QVERIFY(cat.control("txtSADSum")->keys == KeyRule::DigitsCommaStar);
        QVERIFY(cat.control("txtSDan012")->keys == KeyRule::DigitsColonComma);
        QVERIFY(cat.control("txtSZDZX")->keys == KeyRule::AnyKey);
        QVERIFY(cat.control("txtSSum")->keys == KeyRule::DigitsComma);
        // txtSQ5B2 takes at most two characters, and cmbSHistory offers 39 items. cmbSWQCmp lists
        // the six operators in this order, which matters because combos are saved by index.
        QCOMPARE(cat.control("txtSQ5B2")->maxLength, 2);
        QCOMPARE(cat.control("cmbSHistory")->items.size(), 39);
        QCOMPARE(cat.control("cmbSWQCmp")->items, (QStringList{">", "=", "<", ">=", "<=", "<>"}));
    }

    void rolesOfTheControls() {
        using fixture::rowOf;
        // Joins a control's caption and its trailing label with '|', so one comparison checks the
        // text on both sides of it.
        const auto labels = [](const ControlSpec* c) -> QString {
            return c->caption + u'|' + c->labelAfter;
        };
        const ControlSpec* op = rowOf("chkSGBCmp").control(ControlRole::Operator);
        QCOMPARE(op->name, QStringLiteral("cmbSGBCmp"));
        QCOMPARE(labels(op), QStringLiteral("个位|万位")); // the left digit first
        const ControlSpec* window = rowOf("chkSCLSZu").control(ControlRole::Window);
        QCOMPARE(window->name, QStringLiteral("cmbSCLSZu"));
        QCOMPARE(labels(window), QStringLiteral("排除近|期"));
        // The low vote combo has no caption, so its trailing label carries the text placed between
        // the two vote combos.
        QCOMPARE(labels(rowOf("chkSTotalWrong").control(ControlRole::VoteLow)),
                 QStringLiteral("| ≤ 容错总数 ≤"));
        QCOMPARE(rowOf("chkSTotalWrong").control(ControlRole::VoteHigh)->name,
                 QStringLiteral("cmbSTotalWrong"));
        QCOMPARE(labels(rowOf("chkSQ5B").control(ControlRole::Zone)), QStringLiteral("1：|"));
        // Radios select their class, set fields hold their class in priority order (邻 孤 传).
        const Catalogue& cat = Catalogue::instance();
        // In the DX pair, radio 1 selects class 0 and radio 2 selects class 1, while rdoSSumJO1
        // selects class 1.
        QCOMPARE(cat.control("rdoSSumDX1")->value, 0);
        QCOMPARE(cat.control("rdoSSumDX2")->value, 1);
        QCOMPARE(cat.control("rdoSSumJO1")->value, 1);
        // classSets gathers the set fields one generator button fills: cmdSLGC fills the Neighbour
        // family, and txtSFGZZhong is the last field of the Repeat family.
        const ConditionSpec& sets = cat.classSets(ClassFamily::Neighbour);
        QCOMPARE(sets.button, QStringLiteral("cmdSLGC"));
        QCOMPARE(cat.control("txtSLCGChuan")->value, 2);
        QCOMPARE(cat.control("txtSLCGGu")->value, 1);
        QCOMPARE(cat.classSets(ClassFamily::Repeat).controls.back().name,
                 QStringLiteral("txtSFGZZhong"));
        // Rows also carry their class family, and kind() distinguishes checkbox, edit and combo
        // for a single control.
        QVERIFY(rowOf("chkSFGZGe").classFamily == ClassFamily::Repeat);
        QVERIFY(rowOf("chkSZLGC").classFamily == ClassFamily::Neighbour);
        QVERIFY(cat.control("chkSSum")->kind() == ControlKind::CheckBox);
        QVERIFY(cat.control("txtSFGZGe")->kind() == ControlKind::Edit);
        QVERIFY(cat.control("cmbSCLSZu")->kind() == ControlKind::Combo);
    }

    void defaults() {
        // By default every pad allows all ten digits and the zone fields are preloaded. chkSDMSet
        // is ticked, the first JO radio is selected and chkSSum is unticked. Combo defaults are
        // item indexes, not texts.
        const FilterState s = defaultFilterState();
        QCOMPARE(s.pads[0], QStringLiteral("0123456789"));
        QCOMPARE(s.text("txtSQ5A1"), QStringLiteral("01"));
        QCOMPARE(s.text("txtSQ5B5"), QStringLiteral("45"));
        QCOMPARE(s.text("txtSQ5C3"), QStringLiteral("27"));
        QVERIFY(s.checked("chkSDMSet"));
        QVERIFY(s.checked("rdoSSumJO1") && !s.checked("rdoSSumJO2"));
        QVERIFY(!s.checked("chkSSum"));
        QCOMPARE(s.index("cmbSTotalWrongMin"), 0);
        QCOMPARE(s.index("cmbSTotalWrong"), 3);
        QCOMPARE(s.index("cmbSCLSD012"), 3);
    }

    void fileLines() {
        FilterState s = defaultFilterState();
        // Changes one pad, one radio, one tick and one field, so each kind of line shows its form.
        s.pads[1] = "13";
        selectRadio(s, "rdoSSumDX2");
        s.setChecked("chkSSum", true);
        s.setText("txtSSum", "5|1;");
        const QStringList lines = filterFileLines(s);
        // The title comes first, then the five pad lines W, Q, B, S, G in position order, then the
        // controls box by box. Radios and ticks are written as Name:True, fields as Name:text, and
        // combos by index.
        QCOMPARE(lines.mid(0, 12),
                 (QStringList{"青禾巧选排列5", "txtSW:0123456789", "txtSQ:13", "txtSB:0123456789",
                              "txtSS:0123456789", "txtSG:0123456789", "rdoSSumJO1:True",
                              "rdoSSumDX2:True", "rdoSHWZhi1:True", "chkSSum:True", "txtSSum:5|1;",
                              "txtSHeWei:"}));
        QVERIFY(lines.contains("chkSDMSet:True"));
        QVERIFY(lines.contains("cmbSBSCmp:0"));
        QVERIFY(lines.contains("cmbSTotalWrong:3"));
        QVERIFY(!lines.contains("chkSSumWrong:True"));
        // Group boxes in numeric order: 位差 (2) before 奇偶 (4), 除N余数 (22) last.
        QVERIFY(lines.indexOf("txtSWHC1:") < lines.indexOf("txtSJOShu:"));
        // txtSCNY belongs to the last box, 除N余数, so it ends the file.
        QCOMPARE(lines.last(), QStringLiteral("txtSCNY:"));
    }

    void saveResetOpenRestoresEveryControl() {
        QTemporaryDir dir;
        // fixture::everyControlChanged moves every control away from its default, so the round
        // trip proves that each one is both written and read.
        const QString path = dir.filePath("a.sfl");
        const FilterState saved = fixture::everyControlChanged();
        QString error;
        QVERIFY(saveFilterFile(path, saved, &error));
        FilterState s = saved;
        // resetFilter must open the pads and clear the ticks outside 除N余数, while leaving the 除N余数
        // ticks, the radios and the field texts as they were.
        resetFilter(s);
        QCOMPARE(s.pads[2], QStringLiteral("0123456789"));
        QVERIFY(!s.checked("chkSSum"));
        QVERIFY(s.checked("chkSCNY") == saved.checked("chkSCNY")); // 除N余数 stays
        QVERIFY(s.checked("rdoSSumJO2"));                          // radios stay
        QCOMPARE(s.text("txtSSum"), saved.text("txtSSum"));        // fields stay
        // Opening must restore every control, including the ones the reset left alone.
        QVERIFY(openFilterFile(path, s, &error));
        fixture::compareStates(s, saved);
        // The file is GBK with CR LF.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The title is GBK-encoded and each line ends in CR LF. The first pad reads 13579 because
        // the fixture changed it.
        QVERIFY(bytes.startsWith(QByteArray(text::toGbk("青禾巧选排列5") + "\r\ntxtSW:13579\r\n")));
        // Only the target file remains in the folder, so saving leaves no side file behind.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files) ==
                QStringList{"a.sfl"}); // nothing left beside it
    }

    void openingReplacesTicks() {
        QTemporaryDir dir;
        const QString path = dir.filePath("b.sfl");
        FilterState unticked = defaultFilterState();
        // The file leaves chkSDMSet unticked, and opening it must untick that box even though it
        // is ticked by default. It must also clear chkSCNY, which the file never ticks.
        unticked.setChecked("chkSDMSet", false);
        QVERIFY(saveFilterFile(path, unticked, nullptr));
        FilterState s = defaultFilterState();
        s.setChecked("chkSCNY", true);
        QVERIFY(openFilterFile(path, s, nullptr));
        QVERIFY(!s.checked("chkSDMSet"));
        QVERIFY(!s.checked("chkSCNY"));
    }

    void linesOfAnyKind() {
        FilterState s = defaultFilterState();
        QStringList lines = filterFileLines(s);
        // Blanking the title shows that its content is never checked.
        lines[0].clear(); // the title is not read
        lines << "abc:True"
              << ":7"
              << "no colon here"
              << "cmbSHistory:99"
              << "cmbSCLSZu:x"
              << "cmbSCLSWQ:2"
              << "chkSSum:False"
              << "txtSSum:a:b"
              << "rdoSHWZhi2:True"
              << "chkSResult:True"
              << "txtSDM1:" + QString(kMaxFilterValueLength + 100, u'7') << "txtSDM2:12";
        // The second pad line is taken by its position, not by its name, so whatever:9x9 still
        // sets pads[1].
        lines[2] = "whatever:9x9";
        // Bad lines are skipped, not fatal: the call still succeeds, and the good lines after them
        // still apply.
        QVERIFY(applyFilterFileLines(s, lines));
        QCOMPARE(s.pads[1], QStringLiteral("9")); // pad texts keep digits once
        QCOMPARE(s.index("cmbSHistory"), 10);     // the saved line set it, 99 is outside
        QCOMPARE(s.index("cmbSCLSZu"), 7);        // not a number: ignored
        QCOMPARE(s.index("cmbSCLSWQ"), 2);
        QVERIFY(s.checked("chkSSum"));                      // a chk line ticks whatever its value
        QCOMPARE(s.text("txtSSum"), QStringLiteral("a:b")); // the value is all after the first ":"
        // Selecting rdoSHWZhi2 deselects its partner rdoSHWZhi1.
        QVERIFY(s.checked("rdoSHWZhi2") && !s.checked("rdoSHWZhi1"));
        QVERIFY(!s.checked("chkSResult"));      // not a control of the group boxes
        QCOMPARE(s.text("txtSDM1"), QString()); // too long: ignored
        QCOMPARE(s.text("txtSDM2"), QStringLiteral("12"));
    }

    void damagedFiles() {
        QTemporaryDir dir;
        const FilterState before = fixture::everyControlChanged();
        QString error;
        // Opens a file into a copy of a changed state. It returns true only if opening failed with
        // a message and left the state exactly as before, so a refused file never applies part of
        // itself.
        const auto refused = [&](const QString& path) {
            FilterState s = before;
            error.clear();
            const bool opened = openFilterFile(path, s, &error);
            fixture::compareStates(s, before);
            return !opened && !error.isEmpty();
        };
        const QString shortFile = dir.filePath("short.sfl");
        // Three lines are fewer than the six a file needs: a title and five pads.
        QVERIFY(writeBytes(shortFile, fileBytes({"t", "txtSW:1", "txtSQ:2"})));
        QVERIFY(refused(shortFile));
        QVERIFY(error.contains(QStringLiteral("不足六行")));

        const QString notGbk = dir.filePath("bytes.sfl");
        // Six valid lines followed by bytes the test expects GBK decoding to reject.
        QVERIFY(writeBytes(notGbk,
                           fileBytes({"t", "txtSW:1", "txtSQ:2", "txtSB:3", "txtSS:4", "txtSG:5"}) +
                               "\xff\xff\r\n"));
        QVERIFY(refused(notGbk));

        // A file that doesn't exist is refused, and the message contains 无法读取.
        QVERIFY(refused(dir.filePath("missing.sfl")));
        QVERIFY(error.contains(QStringLiteral("无法读取")));

        // Exactly six lines is a file of pads only; every tick goes.
        const QString padsOnly = dir.filePath("pads.sfl");
        // The last pad line has no colon, yet the file opens and that pad comes out empty.
        QVERIFY(writeBytes(padsOnly,
                           fileBytes({"", "txtSW:1", "txtSQ:2", "txtSB:3", "txtSS:4", "txtSG"})));
        FilterState s = before;
        QVERIFY(openFilterFile(padsOnly, s, &error));
        QCOMPARE(s.pads, (std::array<QString, 5>{"1", "2", "3", "4", ""}));
        QVERIFY(!s.checked("chkSDMSet") && !s.checked("chkSCNY"));
    }

    void cannotSave() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        QString error;
        // A path that is a folder can't be written, so saving fails and fills the error text.
        QVERIFY(!saveFilterFile(dir.filePath("folder"), defaultFilterState(), &error));
        QVERIFY(!error.isEmpty());
    }

    void generatedSets() {
        // From the single draw 12345, the generator fills txtSLCGLin with 06, txtSLCGChuan with
        // 12345 and txtSLCGGu with 789, so each digit 0 to 9 lands in exactly one field.
        GeneratedSets g = generateNeighbourSets(fixture::drawsOf({12345}));
        QCOMPARE(g.fields,
                 (std::vector<std::pair<QString, QString>>{
                     {"txtSLCGLin", "06"}, {"txtSLCGChuan", "12345"}, {"txtSLCGGu", "789"}}));
        // The repeat sets split the ten digits the same way: 12345, then 79, then 068.
        g = generateRepeatSets(fixture::drawsOf({12345, 13579}));
        QCOMPARE(g.fields,
                 (std::vector<std::pair<QString, QString>>{
                     {"txtSFGZFu", "12345"}, {"txtSFGZGe", "79"}, {"txtSFGZZhong", "068"}}));
        // Too few draws give no fields and a non-empty shortage text. The neighbour generator
        // needs at least one draw, and the repeat generator needs more than one.
        QVERIFY(generateNeighbourSets({}).fields.empty());
        QVERIFY(!generateNeighbourSets({}).shortage.isEmpty());
        QVERIFY(generateRepeatSets(fixture::drawsOf({12345})).fields.empty());
        QVERIFY(!generateRepeatSets(fixture::drawsOf({12345})).shortage.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFilterFile)
#include "tst_filter_file.moc"
