#include "engine/paradox/integrity_block.h"

#include "engine/byte_reader.h"

namespace engine::paradox {

namespace {

constexpr std::size_t kVersionOffset = 0x01;
constexpr std::size_t kBlockPointerOffset = 0x0D;
constexpr std::uint8_t kFirstVersionWithBlock = 9;

// A rule of the child: its name, the name of the child's index on the rule's fields, then the parent table,
// the update rule and up to 16 field numbers of each side.
constexpr std::size_t kRuleSize = 0x1E0;
constexpr std::size_t kRuleNameSize = 0x40;
constexpr std::size_t kParentTableOffset = 0xD4;
constexpr std::size_t kParentTableSize = 0x72;
constexpr std::size_t kUpdateRuleOffset = 0x19A;
constexpr std::size_t kRuleFieldCountOffset = 0x19E;
constexpr std::size_t kChildFieldsOffset = 0x1A0;
constexpr std::size_t kParentFieldsOffset = 0x1C0;
constexpr std::size_t kMaxRuleFields = 16;

// The parent's part: its key fields, then the count of dependents and one entry per dependent with the rule's
// name, the child table and the child's field numbers (up to 16, ended by 0).
constexpr std::size_t kDependentCountOffset = 0xB8;
constexpr std::size_t kDependentSize = 0x12A;
constexpr std::size_t kChildTableOffset = 0x40;
constexpr std::size_t kChildTableSize = 0x52;
constexpr std::size_t kDependentFieldsOffset = 0x10A;

std::string TextAt(ByteReader& entry, std::size_t offset, std::size_t size) {
    entry.Seek(offset);
    return entry.ZString(size);
}

std::vector<std::uint16_t> NumbersAt(ByteReader& entry, std::size_t offset, std::size_t count) {
    entry.Seek(offset);
    std::vector<std::uint16_t> numbers;
    for (std::size_t i = 0; i < count; ++i) numbers.push_back(entry.U16LE());
    return numbers;
}

Parsed<IntegrityRule> ParseRule(std::span<const std::uint8_t> bytes, const std::string& where) {
    ByteReader entry(bytes);
    IntegrityRule rule;
    rule.name = TextAt(entry, 0, kRuleNameSize);
    rule.parentTable = TextAt(entry, kParentTableOffset, kParentTableSize);
    entry.Seek(kUpdateRuleOffset);
    const std::uint32_t updateRule = entry.U32LE();
    entry.Seek(kRuleFieldCountOffset);
    const std::uint16_t fieldCount = entry.U16LE();
    if (updateRule > 1)
        return ReadError::Malformed(where + " has update rule " + std::to_string(updateRule) +
                                    ", neither 1 (cascade) nor 0 (prohibit)");
    if (fieldCount == 0 || fieldCount > kMaxRuleFields)
        return ReadError::Malformed(where + " binds " + std::to_string(fieldCount) + " fields, not 1 to " +
                                    std::to_string(kMaxRuleFields));
    rule.cascade = updateRule == 1;
    rule.fields = NumbersAt(entry, kChildFieldsOffset, fieldCount);
    rule.parentFields = NumbersAt(entry, kParentFieldsOffset, fieldCount);
    return rule;
}

DependentRule ParseDependent(std::span<const std::uint8_t> bytes) {
    ByteReader entry(bytes);
    DependentRule dependent;
    dependent.name = TextAt(entry, 0, kRuleNameSize);
    dependent.childTable = TextAt(entry, kChildTableOffset, kChildTableSize);
    entry.Seek(kDependentFieldsOffset);
    for (std::size_t i = 0; i < kMaxRuleFields; ++i) {
        const std::uint16_t number = entry.U16LE();
        if (number == 0) break;
        dependent.childFields.push_back(number);
    }
    return dependent;
}

}  // namespace

Parsed<IntegrityBlock> ReadIntegrityBlock(const ByteSource& file) {
    const auto header = file.ReadAt(0, kBlockPointerOffset + 4);
    ByteReader reader(header);
    reader.Seek(kVersionOffset);
    const std::uint8_t version = reader.U8();
    reader.Seek(kBlockPointerOffset);
    const std::uint32_t blockOffset = reader.U32LE();
    IntegrityBlock block;
    if (!reader.ok() || version < kFirstVersionWithBlock || blockOffset == 0) return block;

    const auto countBytes = file.ReadAt(blockOffset, 2);
    if (countBytes.size() < 2)
        return ReadError::Truncated("the referential integrity block at " + std::to_string(blockOffset) +
                                    " lies past the end of the file");
    const std::size_t ruleCount = ByteReader(countBytes).U16LE();
    const std::uint64_t rulesOffset = blockOffset + 2u;
    const auto rules = file.ReadAt(rulesOffset, ruleCount * kRuleSize);
    if (rules.size() < ruleCount * kRuleSize)
        return ReadError::Truncated("the referential integrity block declares " + std::to_string(ruleCount) +
                                    " rules, but the file ends within rule " +
                                    std::to_string(rules.size() / kRuleSize + 1));
    for (std::size_t i = 0; i < ruleCount; ++i) {
        auto rule = ParseRule(std::span(rules).subspan(i * kRuleSize, kRuleSize),
                              "referential integrity rule " + std::to_string(i + 1));
        if (!rule) return rule.defect();
        block.rules.push_back(std::move(*rule));
    }

    // A zero after the rules: no table depends on this one.
    const std::uint64_t parentOffset = rulesOffset + ruleCount * kRuleSize;
    const auto marker = file.ReadAt(parentOffset, 2);
    if (marker.size() < 2) return ReadError::Truncated("the file ends after the referential integrity rules");
    if (ByteReader(marker).U16LE() == 0) return block;
    const auto dependentCountBytes = file.ReadAt(parentOffset + kDependentCountOffset, 2);
    if (dependentCountBytes.size() < 2)
        return ReadError::Truncated("the list of dependent tables lies past the end of the file");
    const std::size_t dependentCount = ByteReader(dependentCountBytes).U16LE();
    const auto dependents = file.ReadAt(parentOffset + kDependentCountOffset + 2, dependentCount * kDependentSize);
    if (dependents.size() < dependentCount * kDependentSize)
        return ReadError::Truncated("the list of dependent tables declares " + std::to_string(dependentCount) +
                                    " entries, but the file ends within entry " +
                                    std::to_string(dependents.size() / kDependentSize + 1));
    for (std::size_t i = 0; i < dependentCount; ++i)
        block.dependents.push_back(ParseDependent(std::span(dependents).subspan(i * kDependentSize, kDependentSize)));
    return block;
}

}  // namespace engine::paradox
