#pragma once

// The engine calls a report run makes to open and analyse its table. The engine itself answers them;
// tests stand in tables and failures of their own.

#include <memory>
#include <string>
#include <vector>

#include "engine/engine_records.h"
#include "engine/session.h"
#include "engine/table.h"

class TableEngine {
  public:
    virtual ~TableEngine() = default;
    // Throws EDatabaseError when the table cannot be opened.
    virtual std::unique_ptr<engine::Table> Open(const std::string& path, const engine::Session& session,
                                                const engine::OpenOptions& options);
    virtual engine::EngineResult GetTableProperties(const engine::Table& table, engine::TableProperties& properties);
    virtual engine::EngineResult GetFieldDescriptors(const engine::Table& table,
                                                     std::vector<engine::FieldDescriptor>& descriptors);
};
