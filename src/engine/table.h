#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_records.h"
#include "engine/table_description.h"

namespace engine {

class Session;

// Field type codes as the table's field objects report them.
enum class FieldType : std::uint16_t {
    Unknown = 0,
    String = 1,
    SmallInt = 2,
    Integer = 3,
    Word = 4,
    Boolean = 5,
    Float = 6,
    Money = 7,
    Bcd = 8,
    Date = 9,
    Time = 10,
    DateTime = 11,
    Bytes = 12,
    VarBytes = 13,
    Blob = 14,
    Memo = 15,
    Graphic = 16,
};

// A field object of the open table. Fields whose engine type has no field object are left out,
// so each field remembers its own position in the table to find its descriptor and validity checks.
struct Field {
    std::string FieldName;
    engine::FieldType FieldType = FieldType::Unknown;
    std::uint16_t size = 0;
    bool isKeyField = false;        // key field of the index the table is open on
    std::uint16_t fieldNumber = 0;  // 1-based position in the table
};

struct OpenOptions {
    // Walk the data (records, blocks, memo file) and report inconsistencies, and repeated field names, as warnings.
    bool verify = false;
    // Read the table's text in this encoding instead of its own code page: a code-page number or an iconv name.
    // Empty: the table's own.
    std::string encoding{};
};

// A table opened read-only; its files are never written.
class Table {
  public:
    // Opens the table at path (.db or .dbf, recognised by content). Throws EDatabaseError naming
    // the file and the defect when it cannot be read, or when a protected table's password is unknown.
    static std::unique_ptr<Table> Open(const std::string& path, const Session& session,
                                       const OpenOptions& options = {});

    const std::string& Path() const { return path_; }
    const std::vector<Field>& Fields() const { return fields_; }
    const std::vector<IndexDef>& IndexDefs() const { return description_.indexes; }
    const std::vector<Warning>& Warnings() const { return description_.warnings; }
    std::uint32_t RecordCount() const { return description_.recordCount; }
    const TableDescription& Description() const { return description_; }

    Table(std::string path, TableDescription description);

  private:
    std::string path_;
    TableDescription description_;
    std::vector<Field> fields_;
};

// The engine's calls on an open table. Each returns kEngineOk (0) on success.
EngineResult GetTableProperties(const Table& table, TableProperties& properties);
// One descriptor per field of the table, in table order (no limit on their number).
EngineResult GetFieldDescriptors(const Table& table, std::vector<FieldDescriptor>& descriptors);
EngineResult GetLanguageDriver(const Table& table, LanguageDriverInfo& info);
// checkNumber counts from 1 to the table's validity check count.
EngineResult GetValidityCheck(const Table& table, int checkNumber, ValidityCheck& check);
// Converts a BCD value area (see engine_records.h) into a double.
EngineResult BcdToFloat(const ValueArea& bcd, double& value);

// The field object an engine descriptor gets, with its size; false when it gets none.
bool FieldTypeFromDescriptor(const FieldDescriptor& descriptor, engine::FieldType& type, std::uint16_t& size);

}  // namespace engine
