// libFuzzer target for the practice record's text form. A refusal with a reason passes; a
// record that reads must write back to the very same text (the form has one spelling for each
// record) and make its table. Anything else (a crash, a sanitizer report, an exception, a
// refusal without a reason) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/PracticeRecord.h"
#include "board/RecordCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<PracticeRecord> record = PracticeRecord::Parse(text, error);
    if (!record) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (record->Serialise() != text) std::abort();
    if (RecordCsv(*record).empty()) std::abort();
    return 0;
}
