// Reads arbitrary bytes as a price-list file (".dat") through ReadPriceListFile, the way the
// program and the batch tool open one. The bytes are written to a file of this process first.
// A read may succeed or end with a FileError or an ArchiveError; any other exception, a crash,
// a leak or a sanitizer report is a fault. A price list that reads completely must store, read
// and store again to the same bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/persistent_classes.h"
#include "catalogue/price_list_file.h"
#include "foundation/errors.h"
#include "fuzz_support.h"

using namespace belvo;
using belvo::fuzz::Fault;

namespace {

// The file is removed when the run ends; its name outlives every static that could go first.
const std::string& FilePath()
{
    static const std::string* const path = [] {
        auto* name = new std::string(
            (std::filesystem::temp_directory_path() / ("belvo-fuzz-" + std::to_string(getpid()) + ".dat")).string());
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove(FilePath(), error);
        });
        return name;
    }();
    return *path;
}

std::string Store(const PriceList& priceList)
{
    std::ostringstream out(std::ios::binary);
    CArchive ar(out, "fuzz.dat", PersistentClasses());
    StorePriceList(ar, priceList.CenikId, priceList.materials);
    ar.Flush();
    return out.str();
}

PriceList Load(const std::string& bytes)
{
    PriceList priceList;
    std::istringstream in(bytes, std::ios::binary);
    CArchive ar(in, bytes.size(), "fuzz.dat", PersistentClasses());
    SerializePriceList(ar, priceList.CenikId, priceList.materials);
    return priceList;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) Fault("fuzz_price_list_file", "cannot write " + FilePath());
    }
    PriceList priceList;
    try {
        ReadPriceListFile(FilePath(), PersistentClasses(), priceList);
    } catch (const FileError&) {
        return 0;
    } catch (const ArchiveError&) {
        return 0;
    }
    const std::string first = Store(priceList);
    PriceList again;
    try {
        again = Load(first);
    } catch (const ArchiveError& e) {
        Fault("fuzz_price_list_file", std::string("a stored price list does not read: ") + e.what());
    }
    if (Store(again) != first) Fault("fuzz_price_list_file", "the round trip changes the stored bytes");
    return 0;
}
