#pragma once

#include <QString>

// A web page read as a browser shows it, for answers that arrive as pages.
namespace pentad::text {

// The lines of the page's body: breaks at line and block ends (<br>, </p>, </div>, </tr>,
// </li>, </h1>..) and the line breaks inside <pre>, <textarea> and <plaintext>; elsewhere a
// line break is a blank. No tags; &nbsp; &lt; &gt; &amp; decoded.
QString bodyLines(const QString& page);

} // namespace pentad::text
