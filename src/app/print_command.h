#pragma once

#include <QString>
#include <functional>
#include <vector>

// One entry of the file list as the Print command sees it.
struct ListEntry {
    QString text;
    bool selected = false;
};

// The user's answer to "Continue printing tables after error ?"; Closed: the box was closed without a button.
enum class ContinueAnswer { Yes, No, All, Closed };

// Prints one table given its file name as listed; false when it failed (the user has already been told why).
using PrintTableFunction = std::function<bool(const QString& fileName)>;
using ContinuePrompt = std::function<ContinueAnswer()>;

// Prints every selected entry in list order. Once a table has failed, asks before every further selected
// table whether to go on: No ends the command, All stops the asking, any other answer goes on.
// An error that printTable throws ends the command and passes on.
void RunPrintCommand(const std::vector<ListEntry>& entries, const PrintTableFunction& printTable,
                     const ContinuePrompt& askContinue);
