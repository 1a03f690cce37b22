#include "control_escapes.h"
#include "convert_session.h"
#include "line_reader.h"
#include "locale_text.h"
#include "options.h"
#include "output_stream.h"
#include "shop_options.h"
#include "unit_words.h"

#include <engine/decimal_separator.h>
#include <platform/locale_decimal_point.h>

#include <clocale>
#include <exception>
#ifdef _WIN32
#include <vector>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr int allConverted = 0;
constexpr int someFailed = 1;
constexpr int usageFailed = 2;

std::string joined(const std::vector<std::string> &words)
{
    std::string line;
    for (const std::string &word : words) {
        if (!line.empty())
            line += ' ';
        line += word;
    }
    return line;
}

// Converts the length of the command line or, without one, every line of standard input.
bool convertAll(const Options &options, OutputStream &out, OutputStream &errors)
{
    LocaleText locale;
    const char separator =
        options.separator.value_or(engine::decimalSeparatorFor(localeDecimalPoint()));
    ConvertSession session(locale, separator,
        options.json ? ConvertSession::Format::Json : ConvertSession::Format::Table,
        shopSettingsFrom(options, separator, locale));

    if (!options.words.empty()) {
        const std::string line = joined(options.words);
        // On the command line a missing unit is a mistake in the call, not in a length.
        if (!splitUnit(line))
            throw UsageError { noUnitMessage(line) };
        return session.convertLine(line, 0, out.text, errors.text);
    }

    bool allGood = true;
    LineReader reader([&](char *buffer, std::size_t size) {
        // Answer everything read so far before waiting for more: at a terminal or behind a pipe
        // that gives one line at a time, each answer comes before the next line is asked for.
        if (readWouldBlock(STDIN_FILENO)) {
            out.flush();
            errors.flush();
        }
        return readStandardInput(buffer, size);
    });
    while (const std::optional<std::string_view> line = reader.next()) {
        if (isSkipped(*line))
            continue;
        allGood &= session.convertLine(*line, reader.lineNumber(), out.text, errors.text);
        // A report goes out right after the results before it, beside its line.
        if (!errors.text.empty()) {
            out.flush();
            errors.flush();
        }
        out.flushIfFull();
    }
    return allGood;
}

#ifdef _WIN32
// The arguments as UTF-8, whatever the code page: Windows hands a program its command line in
// UTF-16, and the narrow argv only in the code page, where "½" may have no byte.
std::vector<std::string> utf8Arguments()
{
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; wide != nullptr && i < count; ++i) {
        const int length =
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(static_cast<std::size_t>(std::max(length, 1)), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), length, nullptr, nullptr);
        argument.pop_back();
        arguments.push_back(std::move(argument));
    }
    LocalFree(wide);
    return arguments;
}
#endif

} // namespace

int main(int argc, char *argv[])
{
#ifdef _WIN32
    // No locale is set: the streams are UTF-8 (or UTF-16 at a console), and the separator comes
    // from localeDecimalPoint(), which asks Windows for it.
    const std::vector<std::string> arguments = utf8Arguments();
    std::vector<const char *> pointers;
    for (const std::string &argument : arguments)
        pointers.push_back(argument.c_str());
    pointers.push_back(nullptr);
    if (!arguments.empty()) {
        argc = static_cast<int>(arguments.size());
        argv = const_cast<char **>(pointers.data());
    }
#else
    std::setlocale(LC_ALL, "");
#endif
    // SIGPIPE keeps the disposition the program was started with: by default a closed pipe ends it
    // quietly, and where the caller ignores the signal the write fails and is reported. Windows has
    // no such signal: there a closed pipe is a failed write.
    OutputStream out(STDOUT_FILENO, "standard output");
    OutputStream errors(STDERR_FILENO, "standard error");
    int status = allConverted;
    try {
        const Options options = parseOptions(argc, argv);
        if (options.help) {
            out.text = usageText;
        } else if (options.version) {
            out.text = "pellowind-convert " PELLOWIND_VERSION "\n";
        } else if (!convertAll(options, out, errors)) {
            status = someFailed;
        }
    } catch (const UsageError &error) {
        appendWithControlsEscaped(
            errors.text, "pellowind-convert: " + error.message + " (see --help)");
        errors.text += '\n';
        status = usageFailed;
    } catch (const std::exception &error) {
        // A write error included: flush() has dropped what could not be written.
        errors.text += std::string("pellowind-convert: ") + error.what() + '\n';
        status = someFailed;
    }
    // Standard output is written and closed before the program ends, so that every failure to
    // write it, even one reported only at the close, is reported and ends with status 1.
    try {
        out.close();
    } catch (const WriteError &error) {
        errors.text += std::string("pellowind-convert: ") + error.what() + '\n';
        status = someFailed;
    }
    try {
        errors.flush();
    } catch (const WriteError &) {
        // Nowhere left to say it.
        return someFailed;
    }
    return status;
}
