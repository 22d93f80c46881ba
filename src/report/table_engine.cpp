#include "report/table_engine.h"

std::unique_ptr<engine::Table> TableEngine::Open(const std::string& path, const engine::Session& session,
                                                 const engine::OpenOptions& options) {
    return engine::Table::Open(path, session, options);
}

engine::EngineResult TableEngine::GetTableProperties(const engine::Table& table, engine::TableProperties& properties) {
    return engine::GetTableProperties(table, properties);
}

engine::EngineResult TableEngine::GetFieldDescriptors(const engine::Table& table,
                                                      std::vector<engine::FieldDescriptor>& descriptors) {
    return engine::GetFieldDescriptors(table, descriptors);
}
