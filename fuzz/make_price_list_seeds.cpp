// Writes the seed corpora of fuzz_price_list_file and fuzz_web_answer from a price-list file (the
// build's demo.dat): a few records of every kind the file holds, so that the seeds stay small.
//   make_price_list_seeds DEMO.dat CORPUS_FOLDER
// writes CORPUS_FOLDER/price_list_file/* and CORPUS_FOLDER/web_answer/*.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/persistent_classes.h"
#include "catalogue/material.h"
#include "catalogue/price_list_file.h"

using namespace belvo;

namespace {

std::string Stored(const std::string& cenikId, const CMaterialList& materials)
{
    std::ostringstream bytes(std::ios::binary);
    CArchive ar(bytes, "seed.dat", PersistentClasses());
    StorePriceList(ar, cenikId, materials);
    ar.Flush();
    return bytes.str();
}

void Write(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The web seeds: status index, flags and piece size (see fuzz_web_answer.cpp), then the body.
std::string Web(unsigned status, unsigned flags, unsigned piece, const std::string& body)
{
    return std::string{static_cast<char>(status), static_cast<char>(flags), static_cast<char>(piece)} + body;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_price_list_seeds DEMO.dat CORPUS_FOLDER\n");
        return 2;
    }
    const PriceList demo = ReadPriceListFile(argv[1], PersistentClasses());
    // The first record of each group, at most a dozen.
    CMaterialList few;
    std::set<std::string> groups;
    for (const CMaterial& record : demo.materials) {
        if (few.size() >= 12) break;
        if (groups.insert(record.Skupina.Format(Separators{})).second) few.Append(std::make_unique<CMaterial>(record));
    }
    CMaterialList one;
    one.Append(std::make_unique<CMaterial>(few[0]));
    const std::string small = Stored(demo.CenikId, few);

    const std::filesystem::path folder(argv[2]);
    const std::filesystem::path file = folder / "price_list_file";
    std::filesystem::create_directories(file);
    Write(file / "small", small);
    Write(file / "one_record", Stored(demo.CenikId, one));
    Write(file / "label_only", Stored(demo.CenikId, CMaterialList{}));
    Write(file / "truncated", small.substr(0, small.size() / 2));
    Write(file / "empty", "");

    // Status indexes of fuzz_web_answer: 0 = 200, 6 = 401, 8 = 404, 9 = 407, 10 = 500.
    const std::filesystem::path web = folder / "web_answer";
    std::filesystem::create_directories(web);
    Write(web / "label", Web(0, 1, 0, small));
    Write(web / "list", Web(0, 1 | 8, 0, small));
    Write(web / "list_in_pieces", Web(0, 8 | 16 | 0xE0, 7, small));
    Write(web / "list_broken_off", Web(0, 8 | 4, 100, small.substr(0, small.size() / 3)));
    Write(web / "list_too_long", Web(0, 3 | 8, 0, small));
    Write(web / "not_found", Web(8, 1, 0, "<html><body><h1>404 Nenalezeno</h1>\xDA\xE8\x65t chyb\xED.</body></html>"));
    Write(web / "server_error_empty", Web(10, 0, 0, ""));
    Write(web / "login_then_list", Web(6, 1 | 8 | 32, 0, small));
    Write(web / "proxy_cancelled", Web(9, 0, 0, "<html>Proxy Authentication Required</html>"));
    return 0;
}
