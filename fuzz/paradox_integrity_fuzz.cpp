// Fuzz target: the referential-integrity block of a .VAL file, the rules of a child and the dependents of a parent.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/byte_source.h"
#include "engine/code_page.h"
#include "engine/paradox/integrity_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::paradox;
    const auto block = ReadIntegrityBlock(engine::MemorySource(std::span(data, size)));
    if (!block) return 0;
    for (const IntegrityRule& rule : block->rules) {
        engine::ToUtf8(rule.name, 1252);
        engine::ToUtf8(rule.parentTable, 1252);
    }
    for (const DependentRule& dependent : block->dependents) engine::ToUtf8(dependent.childTable, 1252);
    return 0;
}
