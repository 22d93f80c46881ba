// The report translates the field type names that the engine gives in English: each of them must be in every
// translation, or a German report would show it in English.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include "engine/engine_records.h"
#include "engine/field_type_names.h"

namespace {

TEST(FieldTypeNames, EveryNameTheEngineGivesIsTranslated) {
    const QStringList translations = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")});
    ASSERT_FALSE(translations.isEmpty());
    for (const QString& file : translations) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/") + file));
        for (auto type = static_cast<std::uint16_t>(engine::FieldType::Unknown);
             type <= static_cast<std::uint16_t>(engine::FieldType::Graphic); ++type) {
            for (const std::uint16_t subType : {std::uint16_t{0}, static_cast<std::uint16_t>(engine::kSubAutoInc)}) {
                const std::string name(engine::FieldTypeName(static_cast<engine::FieldType>(type), subType));
                EXPECT_FALSE(translator.translate("StructureReport", name.c_str()).isEmpty())
                    << name << " is not in " << file.toStdString();
            }
        }
    }
}

}  // namespace
