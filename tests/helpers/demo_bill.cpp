// The bill of a project's proposal (support/proposal_bill.h) written to a file:
//
//   demo_bill PROJECT.kar BILL.txt
//
// The file is written in binary mode, so that its line ends are '\n' on every system and the
// bills of two systems compare byte for byte.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "foundation/file_path.h"
#include "support/proposal_bill.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: demo_bill PROJECT.kar BILL.txt\n");
        return 2;
    }
    try {
        const std::string bill = belvo::test::ProposalBill(argv[1]);
        std::ofstream out(belvo::PathFromUtf8(argv[2]), std::ios::binary | std::ios::trunc);
        out << bill;
        out.close();
        if (!out) {
            std::fprintf(stderr, "demo_bill: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "demo_bill: %s\n", failure.what());
        return 1;
    }
    return 0;
}
