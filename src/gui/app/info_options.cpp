/*
 * Answers --help or -h and --version straight from argv, before Qt starts. The first of these
 * options found wins, and the later arguments are ignored.
 */
#include "gui/app/info_options.h"

#include "core/app/product.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>

namespace pentad::gui {

namespace {

const char* const kUsage =
    "用法：pentad [--home DIR]\n"
    "      pentad --version | --help\n"
    "  --home DIR   把设置和数据文件放在 DIR/Data 下（默认：程序所在的文件夹可写且不是\n"
    "               安装目录时放在那里，否则放在 ~/.local/share/pentad）\n"
    "  --version    显示版本\n"
    "  --help       显示本说明\n"
    "命令行程序 pentad-cli 不开窗口做同样的事，见 pentad-cli --help。\n";

} // namespace

std::optional<int> answerInfoOption(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        // The scan stops at the first match, so "--version --help" prints only the version.
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            // Returning 0 makes main exit with that code without opening a window.
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("pentad %s\n", product::kVersion.toUtf8().constData());
            return 0;
        }
    }
    // Neither option given: main goes on to start the program.
    return std::nullopt;
}

} // namespace pentad::gui
