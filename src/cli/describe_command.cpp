#include "cli/describe_command.h"

#include <optional>

#include "cli/describe_json.h"
#include "cli/describe_markdown.h"
#include "cli/describe_text.h"
#include "cli/exit_status.h"
#include "cli/password_input.h"
#include "cli/table_arguments.h"
#include "engine/described_table.h"
#include "engine/errors.h"
#include "engine/shown_path.h"
#include "engine/table.h"
#include "passwords/kept_passwords_prompt.h"
#include "settings/settings_file.h"
#include "sql/sql_script.h"

namespace cli {

namespace {

void WriteSql(const std::vector<DescribeEntry>& tables, sql::Dialect dialect, std::ostream& out) {
    std::vector<sql::SourceTable> sources;
    for (const DescribeEntry& entry : tables)
        sources.push_back({entry.file, entry.table ? &*entry.table : nullptr, entry.error});
    sql::WriteScript(sources, dialect, out);
}

}  // namespace

int RunDescribe(const DescribeOptions& options, std::ostream& out, std::ostream& err, engine::PasswordPrompt prompt) {
    engine::Session session;
    if (!options.passwordFile.empty()) {
        try {
            AddPasswordsFromFile(options.passwordFile, session);
        } catch (const std::exception& error) {
            err << "quarvel-print: " << error.what() << "\n";
            return kExitUsage;
        }
    }
    // A password typed once serves every later table it opens, as in the desktop program's session.
    std::optional<std::string> lastAnswer;
    engine::PasswordPrompt askUser;
    if (prompt) {
        askUser = [&prompt, &lastAnswer](const std::string& tablePath) {
            lastAnswer = prompt(tablePath);
            return lastAnswer;
        };
    }
    // The desktop program's kept passwords come before the user is asked; they are read only when a
    // protected table needs them.
    session.SetPasswordPrompt(passwords::PromptWithKeptPasswords(
        session, [] { return passwords::ReadKeptPasswords(SettingsFile(SettingsFile::DefaultPath())); },
        std::move(askUser)));

    const TableArguments arguments = ExpandTableArguments(options.tables, options.recursive);
    for (const std::string& problem : arguments.problems) err << "quarvel-print: " << problem << "\n";
    std::vector<DescribeEntry> tables;
    bool anyFailed = !arguments.problems.empty();
    for (const TableArgument& argument : arguments.tables) {
        const std::string& file = argument.path;
        lastAnswer.reset();
        const std::string shown = engine::ShownPath(file);
        const bool escaped = shown != file;
        try {
            const auto table =
                engine::Table::Open(file, session, engine::OpenOptions{options.verify, options.encoding});
            tables.push_back({shown, engine::Describe(*table), {}, escaped});
            if (lastAnswer) session.AddPassword(*lastAnswer);
        } catch (const engine::EDatabaseError& error) {
            tables.push_back({shown, std::nullopt, error.what(), escaped});
            // Also on standard error, where a person at the terminal looks for failures, as when printing.
            err << "quarvel-print: " << shown << ": " << error.what() << "\n";
            anyFailed = true;
        }
    }

    switch (options.format) {
        case DescribeFormat::Json:
            WriteJson(tables, out);
            break;
        case DescribeFormat::Text:
            WriteText(tables, out);
            break;
        case DescribeFormat::Markdown:
            WriteMarkdown(tables, out);
            break;
        case DescribeFormat::SqlPostgreSql:
            WriteSql(tables, sql::Dialect::PostgreSql, out);
            break;
        case DescribeFormat::SqlSqlite:
            WriteSql(tables, sql::Dialect::Sqlite, out);
            break;
    }
    out.flush();
    // A description that never reached its reader (a full disk, a closed pipe) is no success.
    if (!out) {
        err << "quarvel-print: cannot write the description to standard output\n";
        return kExitFailure;
    }
    return anyFailed ? kExitFailure : kExitSuccess;
}

}  // namespace cli
