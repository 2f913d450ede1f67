#include "core/text/page_lines.h"

#include <QRegularExpression>

namespace pentad::text {

namespace {

QString decodeEntities(QString text) {
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// Tags go; line and block ends break lines.
QString withoutTags(QString html) {
    static const QRegularExpression lineEnds(QStringLiteral("<br\\s*/?>|</(p|div|tr|li|h\\d)>"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    html.replace(lineEnds, QStringLiteral("\n"));
    html.remove(tags);
    return html;
}

// A stretch of the body outside preformatted text: its own line breaks are blanks.
QString flowText(QString html) {
    static const QRegularExpression rawBreaks(QStringLiteral("[\\r\\n]+"));
    html.replace(rawBreaks, QStringLiteral(" "));
    return decodeEntities(withoutTags(html));
}

// The text of a preformatted block, its line breaks kept: <pre> may hold tags, <textarea>
// only text and entities, <plaintext> only text.
QString preformattedText(const QString& tag, QString block) {
    // A browser drops the line break right after the opening tag.
    if (block.startsWith(QStringLiteral("\r\n")))
        block.remove(0, 2);
    else if (block.startsWith(u'\n') || block.startsWith(u'\r'))
        block.remove(0, 1);
    if (tag == QStringLiteral("plaintext"))
        return block;
    return decodeEntities(tag == QStringLiteral("pre") ? withoutTags(block) : block);
}

// Starts a new line unless the text is empty or already at the start of one.
void breakLine(QString& text) {
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
}

} // namespace

QString bodyLines(const QString& page) {
    static const QRegularExpression bodyPart(QStringLiteral("<body[^>]*>(.*?)(?:</body>|$)"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression preformatted(
        QStringLiteral("<(pre|textarea|plaintext)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    const QString body = bodyPart.match(page).captured(1);
    QString text;
    qsizetype at = 0;
    while (true) {
        const QRegularExpressionMatch open = preformatted.match(body, at);
        if (!open.hasMatch()) {
            text += flowText(body.mid(at));
            return text;
        }
        text += flowText(body.mid(at, open.capturedStart() - at));
        breakLine(text);
        const QString tag = open.captured(1).toLower();
        // <plaintext> has no end: the rest of the page is its text.
        const qsizetype close =
            tag == QStringLiteral("plaintext")
                ? -1
                : body.indexOf(QStringLiteral("</") + tag, open.capturedEnd(), Qt::CaseInsensitive);
        const qsizetype length = close < 0 ? -1 : close - open.capturedEnd();
        text += preformattedText(tag, body.mid(open.capturedEnd(), length));
        breakLine(text);
        const qsizetype closeEnd = close < 0 ? -1 : body.indexOf(u'>', close);
        if (closeEnd < 0)
            return text;
        at = closeEnd + 1;
    }
}

} // namespace pentad::text
