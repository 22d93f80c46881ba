#include "engine/table_text_codec.h"

namespace engine {

namespace {

TextCodec Recorded(const TextCodec& codec, bool chosen, TableDescription& description) {
    description.textEncoding = codec.Name();
    description.encodingChosen = chosen;
    return codec;
}

}  // namespace

TextCodec ChooseTableTextCodec(const std::string& chosenEncoding, int tableCodePage, const TextCodec& fallback,
                               const std::string& fileName, TableDescription& description) {
    if (!chosenEncoding.empty()) {
        if (const auto chosen = TextCodec::ForName(chosenEncoding)) return Recorded(*chosen, true, description);
        description.warnings.push_back(
            {Warning::Kind::NotRead, fileName,
             "the chosen encoding " + chosenEncoding + " cannot be converted; the table's own code page is used"});
    }
    if (tableCodePage == 0) return Recorded(fallback, false, description);
    if (const auto own = TextCodec::ForCodePage(tableCodePage)) return Recorded(*own, false, description);
    description.warnings.push_back({Warning::Kind::NotRead, fileName,
                                    "code page " + std::to_string(tableCodePage) +
                                        " cannot be converted; its text is read as " + fallback.Name()});
    return Recorded(fallback, false, description);
}

}  // namespace engine
