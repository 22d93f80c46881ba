#pragma once

#include <string>
#include <string_view>

namespace cli {

// Text from a table (a name, an expression, a value, a path) written so that Markdown shows it as it is, in a
// table cell, a heading or a paragraph: nothing in it becomes emphasis, a link, HTML, math, a heading mark or a
// cell border. Control characters are shown by their Unicode pictures, so that a row never breaks.
std::string MarkdownText(std::string_view text);

}  // namespace cli
