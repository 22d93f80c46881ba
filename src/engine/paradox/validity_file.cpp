/*
 * Parses a .VAL file: a three-byte prefix (change counter, version, check count), then that many
 * check records starting at a fixed offset. Each record is a fixed part of one-byte settings and
 * six 32-bit words, five of which flag a present part. The present parts follow in order: lookup,
 * minimum, maximum, default, picture. The reader's failure is tested once after each group of
 * reads, and any truncation or unknown field fails the whole file.
 */
#include "engine/paradox/validity_file.h"

#include "engine/byte_reader.h"
#include "engine/paradox/record_value.h"

namespace engine::paradox {

namespace {

// Files shorter than this offset are refused before any read; the bytes between the prefix and it
// are not read.
constexpr std::size_t kFirstCheckOffset = 0x35;
// A lookup: the table's name, then settings that are not read.
constexpr std::size_t kLookupTableNameSize = 26;
// Together a lookup always takes 80 bytes, whatever the length of its name.
constexpr std::size_t kLookupSettingsSize = 54;
constexpr std::uint8_t kLookupAllCorrespondingFields = 0x01;
constexpr std::uint8_t kLookupHelp = 0x02;

// The optional value of a check, in the record encoding of its field.
bool ReadValue(ByteReader& reader, bool present, FieldSpec field, const TextCodec& text, ValueArea& out) {
    if (!present) return false;
    auto stored = reader.Bytes(StoredSize(field));
    return reader.ok() && DecodeRecordValue(field, stored, text, out);
}

}  // namespace

Parsed<ValidityFile> ParseValidityFile(std::span<const std::uint8_t> bytes, const std::vector<FieldSpec>& tableFields,
                                       const TextCodec& text) {
    if (bytes.size() < kFirstCheckOffset)
        return ReadError::Truncated("the file has " + std::to_string(bytes.size()) +
                                    " bytes, too few for a validity file");
    ByteReader reader(bytes);
    ValidityFile file;
    file.changeCounter = reader.U8();
    reader.U8();  // version
    // One byte, so at most 255 checks.
    const std::uint8_t count = reader.U8();

    reader.Seek(kFirstCheckOffset);
    for (unsigned i = 0; i < count; ++i) {
        const std::string where = "check " + std::to_string(i + 1);
        const std::uint8_t fieldIndex = reader.U8();
        const std::uint8_t pictureLength = reader.U8();
        const bool required = reader.U8() == 1;
        const std::uint8_t lookupFlags = reader.U8();
        const bool hasLookup = reader.U32LE() != 0;
        reader.U32LE();
        const bool hasMinimum = reader.U32LE() != 0;
        const bool hasMaximum = reader.U32LE() != 0;
        const bool hasDefault = reader.U32LE() != 0;
        const bool hasPicture = reader.U32LE() != 0;
        if (!reader.ok()) return ReadError::Truncated(where + " runs past the end of the file");
        // A field number beyond the table fails the whole file instead of skipping the check.
        if (fieldIndex >= tableFields.size())
            return ReadError::Malformed(where + " names field " + std::to_string(fieldIndex + 1) +
                                        ", but the table has " + std::to_string(tableFields.size()));

        const FieldSpec field = tableFields[fieldIndex];
        const std::size_t lookupStart = reader.position();
        ValidityCheck check;
        check.fieldNumber = static_cast<std::uint16_t>(fieldIndex + 1);
        check.required = required;
        if (hasLookup) {
            file.lookups.push_back({check.fieldNumber, reader.ZString(kLookupTableNameSize),
                                    (lookupFlags & kLookupAllCorrespondingFields) != 0,
                                    (lookupFlags & kLookupHelp) != 0});
            // Seeking from lookupStart keeps the position right whatever ZString consumed.
            reader.Seek(lookupStart + kLookupTableNameSize + kLookupSettingsSize);
        }
        check.hasMinimum = ReadValue(reader, hasMinimum, field, text, check.minimum);
        check.hasMaximum = ReadValue(reader, hasMaximum, field, text, check.maximum);
        check.hasDefault = ReadValue(reader, hasDefault, field, text, check.defaultValue);
        // Only the picture's length is used; its text is skipped.
        if (hasPicture) reader.Skip(pictureLength);
        if (!reader.ok()) return ReadError::Truncated(where + " runs past the end of the file");

        // Uses the presence flags, not the decoded results, so a check whose minimum is blank is
        // still kept; the lookup was already recorded above either way.
        if (required || hasLookup || hasMinimum || hasMaximum || hasDefault || hasPicture) file.checks.push_back(check);
    }
    return file;
}

}  // namespace engine::paradox
