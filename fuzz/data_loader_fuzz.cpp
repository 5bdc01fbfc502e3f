// Fuzzes the loader of a saved copy: lenient Base64, then JSON. Any input must decode to a table
// without a crash, and a table once saved must load back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "vesk/systems/utils.hpp"
#include "vesk/vesk.hpp"

namespace {

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(bytes), size);

    // The input as a saved copy, and as the JSON text inside one.
    for (const std::string& saved : {input, vesk::Utils::b64Encode(input)}) {
        const vesk::Value table = vesk::Data::decodeSaved(saved);
        check(table.is_object());
        // Numbers JSON cannot hold are written as null once, so stability is asked from the first save on.
        const vesk::Value once = vesk::Data::decodeSaved(vesk::Data::encodeSaved(table));
        const std::string savedOnce = vesk::Data::encodeSaved(once);
        check(vesk::Data::decodeSaved(savedOnce) == once);
    }

    // Base64 round trip, also with line breaks and without padding.
    const std::string encoded = vesk::Utils::b64Encode(input);
    check(vesk::Utils::b64Decode(encoded) == input);
    std::string wrapped;
    for (std::size_t i = 0; i < encoded.size(); i += 76) {
        wrapped += encoded.substr(i, 76) + "\n";
    }
    while (!wrapped.empty() && (wrapped.back() == '\n' || wrapped.back() == '=')) {
        wrapped.pop_back();
    }
    check(vesk::Utils::b64Decode(wrapped) == input);
    return 0;
}
