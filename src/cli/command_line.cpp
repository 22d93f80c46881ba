#include "cli/command_line.h"

#include <optional>
#include <string_view>

#include "engine/text_codec.h"

namespace cli {

namespace {

enum class OptionId {
    Describe,
    Verify,
    Output,
    Printer,
    ListPrinters,
    Settings,
    StopOnError,
    PasswordFile,
    Recursive,
    Password,
    Encoding,
    Help,
    Version
};

enum class Value { None, Required, OnlyAttached };  // OnlyAttached: optional, and only as --name=value

enum class Form { Any, Print, Describe };

struct Option {
    OptionId id;
    std::string_view shortName;  // empty when there is none
    std::string_view longName;
    Value value;
    Form form;
};

constexpr Option kOptions[] = {
    {OptionId::Describe, "", "--describe", Value::OnlyAttached, Form::Describe},
    {OptionId::Verify, "", "--verify", Value::None, Form::Describe},
    {OptionId::Output, "-o", "--output", Value::Required, Form::Print},
    {OptionId::Printer, "-P", "--printer", Value::Required, Form::Print},
    {OptionId::ListPrinters, "", "--list-printers", Value::None, Form::Print},
    {OptionId::Settings, "", "--settings", Value::Required, Form::Print},
    {OptionId::StopOnError, "", "--stop-on-error", Value::None, Form::Print},
    {OptionId::PasswordFile, "", "--password-file", Value::Required, Form::Any},
    {OptionId::Recursive, "-r", "--recursive", Value::None, Form::Any},
    // Only to say why it is refused: anything on the command line shows in the process list.
    {OptionId::Password, "", "--password", Value::OnlyAttached, Form::Any},
    {OptionId::Encoding, "", "--encoding", Value::Required, Form::Any},
    {OptionId::Help, "-h", "--help", Value::None, Form::Any},
    {OptionId::Version, "", "--version", Value::None, Form::Any},
};

struct GivenOption {
    const Option* option;
    std::string spelling;  // as the user wrote the name
    std::optional<std::string> value;
};

// The arguments sorted into options and tables, with the first thing wrong with them.
struct Scan {
    std::vector<GivenOption> options;
    std::vector<std::string> tables;
    std::string problem;  // empty when none

    void Note(std::string what) {
        if (problem.empty()) problem = std::move(what);
    }
    bool Has(OptionId id) const {
        for (const GivenOption& given : options)
            if (given.option->id == id) return true;
        return false;
    }
};

const Option* FindOption(std::string_view name) {
    for (const Option& option : kOptions)
        if (name == option.longName || (!option.shortName.empty() && name == option.shortName)) return &option;
    return nullptr;
}

Scan ScanArguments(const std::vector<std::string>& args) {
    Scan scan;
    bool onlyTables = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (onlyTables || arg.size() < 2 || arg[0] != '-') {
            scan.tables.push_back(arg);
            continue;
        }
        if (arg == "--") {
            onlyTables = true;
            continue;
        }
        const bool isLong = arg.starts_with("--");
        const auto equals = isLong ? arg.find('=') : std::string::npos;
        GivenOption given{nullptr, arg.substr(0, equals), std::nullopt};
        if (equals != std::string::npos) given.value = arg.substr(equals + 1);
        given.option = FindOption(given.spelling);
        if (!given.option) {
            scan.Note("unknown option '" + given.spelling + "'");
            continue;
        }
        if (given.option->value == Value::None && given.value) {
            scan.Note("option '" + given.spelling + "' takes no value");
            continue;
        }
        if (given.option->value == Value::Required && !given.value) {
            if (i + 1 == args.size()) {
                scan.Note("option '" + given.spelling + "' needs a value");
                continue;
            }
            given.value = args[++i];
        }
        scan.options.push_back(std::move(given));
    }
    return scan;
}

DescribeFormat FormatFrom(const std::optional<std::string>& value) {
    if (!value || *value == "json") return DescribeFormat::Json;
    if (*value == "text") return DescribeFormat::Text;
    if (*value == "markdown") return DescribeFormat::Markdown;
    if (*value == "sql-postgresql") return DescribeFormat::SqlPostgreSql;
    if (*value == "sql-sqlite") return DescribeFormat::SqlSqlite;
    throw UsageError("unknown describe format '" + *value + "' (json, text, markdown, sql-postgresql or sql-sqlite)",
                     true);
}

// Known now, so that a misspelt name stops the command before any table is read.
std::string EncodingFrom(const std::string& value, bool describing) {
    if (!engine::TextCodec::ForName(value))
        throw UsageError("unknown encoding '" + value + "' (an iconv name such as BIG5, or a code-page number)",
                         describing);
    return value;
}

void RefuseOtherForm(const GivenOption& given, bool describing) {
    if (given.option->form == Form::Any || (given.option->form == Form::Describe) == describing) return;
    throw UsageError(describing ? "option '" + given.spelling + "' does not go with --describe"
                                : "option '" + given.spelling + "' goes with --describe only",
                     describing);
}

CommandLine Interpret(const Scan& scan, bool describing) {
    CommandLine result;
    std::string passwordFile;
    std::string encoding;
    bool listPrinters = false;
    bool recursive = false;
    bool toFolder = false;
    bool toPrinter = false;
    for (const GivenOption& given : scan.options) {
        RefuseOtherForm(given, describing);
        const std::string value = given.value.value_or("");
        switch (given.option->id) {
            case OptionId::Describe:
                result.describe.format = FormatFrom(given.value);
                break;
            case OptionId::Verify:
                result.describe.verify = true;
                break;
            case OptionId::Output:
                result.print.outputFolder = value;
                toFolder = true;
                break;
            case OptionId::Printer:
                result.print.printerName = value;
                toPrinter = true;
                break;
            case OptionId::ListPrinters:
                listPrinters = true;
                break;
            case OptionId::Settings:
                result.print.settingsFile = value;
                break;
            case OptionId::StopOnError:
                result.print.stopOnError = true;
                break;
            case OptionId::PasswordFile:
                passwordFile = value;
                break;
            case OptionId::Recursive:
                recursive = true;
                break;
            case OptionId::Encoding:
                encoding = EncodingFrom(value, describing);
                break;
            case OptionId::Password:
                throw UsageError("passwords are not taken on the command line; use --password-file FILE or the prompt",
                                 describing);
            case OptionId::Help:
            case OptionId::Version:
                break;  // answered before
        }
    }
    if (describing) {
        result.command = Command::Describe;
        result.describe.passwordFile = passwordFile;
        result.describe.encoding = encoding;
        result.describe.tables = scan.tables;
        result.describe.recursive = recursive;
    } else if (listPrinters) {
        return {.command = Command::ListPrinters};  // lists and ends: nothing else of the command line is used
    } else {
        result.command = Command::Print;
        result.print.passwordFile = passwordFile;
        result.print.encoding = encoding;
        result.print.tables = scan.tables;
        result.print.recursive = recursive;
        if (toFolder && toPrinter) throw UsageError("-o and -P exclude each other: PDF files or a printer", false);
    }
    if (scan.tables.empty()) throw UsageError("no table given", describing);
    return result;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    const Scan scan = ScanArguments(args);
    const bool describing = scan.Has(OptionId::Describe);
    for (const GivenOption& given : scan.options) {
        if (given.option->id == OptionId::Help)
            return {.command = describing ? Command::DescribeHelp : Command::PrintHelp};
        if (given.option->id == OptionId::Version) return {.command = Command::Version};
    }
    if (!scan.problem.empty()) throw UsageError(scan.problem, describing);
    return Interpret(scan, describing);
}

}  // namespace cli
