#include "app/print_command.h"

void RunPrintCommand(const std::vector<ListEntry>& entries, const PrintTableFunction& printTable,
                     const ContinuePrompt& askContinue) {
    bool errorOccurred = false;
    bool continueAll = false;
    for (const ListEntry& entry : entries) {
        if (!entry.selected) continue;
        if (errorOccurred && !continueAll) {
            switch (askContinue()) {
                case ContinueAnswer::No:
                    return;
                case ContinueAnswer::All:
                    continueAll = true;
                    break;
                case ContinueAnswer::Yes:
                case ContinueAnswer::Closed:
                    break;
            }
        }
        if (!printTable(entry.text)) errorOccurred = true;
    }
}
