// Fuzz target: a .DBF header with its field descriptors (Visual FoxPro flags too) and level-7 field properties, and
// memo file headers.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/dbase/dbf_header.h"
#include "engine/dbase/field_properties.h"
#include "engine/dbase/field_types.h"
#include "engine/dbase/foxpro_fields.h"
#include "engine/dbase/language_drivers.h"
#include "engine/dbase/memo_file.h"
#include "engine/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::dbase;
    const std::span<const std::uint8_t> bytes(data, size);
    LooksLikeDbf(bytes);
    StartsLikeDbf(bytes);
    for (auto kind : {MemoFileKind::DbaseIII, MemoFileKind::DbaseIV, MemoFileKind::FoxPro}) MemoBlockSize(bytes, kind);

    const auto header = ParseDbfHeader(bytes);
    if (!header) return 0;
    for (std::size_t i = 0; i < header->fields.size(); ++i)
        DescribeField(header->fields[i], header->flavor, static_cast<std::uint16_t>(i + 1));
    FieldFlagsOf(header->fields);
    NullableWithoutNullFlags(header->fields);
    const auto driver = LanguageDriverFromId(header->languageDriverId);
    const int codePage = header->flavor == DbfFlavor::Level7 ? CodePageOfDriverName(header->languageDriverName)
                         : driver                            ? driver->codePage
                                                             : 0;
    const auto text = engine::TextCodec::ForCodePage(codePage).value_or(engine::TextCodec::Unknown());
    if (header->propertiesOffset != 0) {
        const std::size_t start = header->propertiesOffset;
        ReadFieldProperties(bytes.subspan(start, header->headerLength - start), header->fields, text);
    }
    return 0;
}
