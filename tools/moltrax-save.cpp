// moltrax-save: shows a saved game as JSON and writes one from JSON.
//
//   moltrax-save dump FILE          print the save in FILE as one JSON object
//   moltrax-save write JSON FILE    write the save described by JSON to FILE
//
// Exit status: 0 done, 1 a bad save or JSON file (the message says what and
// where), 2 a usage error.

#include <cstring>
#include <iostream>
#include <string>

#include "persistence/PlayerInfoJson.h"

namespace {

constexpr const char* kUsage =
    "usage: moltrax-save dump FILE\n"
    "       moltrax-save write JSON FILE\n"
    "\n"
    "dump   prints the saved game in FILE (a PlayerInfo.dat) as one JSON object whose\n"
    "       keys are the save's 19 members; dictionaries are [key, value] pairs in\n"
    "       stored order, floats print exactly as stored.\n"
    "write  writes a saved game from such a JSON object to FILE, replacing it\n"
    "       atomically and keeping the previous good save as FILE.bak.\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << kUsage;
        return 0;
    }
    std::string error;
    if (argc == 3 && std::strcmp(argv[1], "dump") == 0) {
        if (DumpPlayerInfo(argv[2], std::cout, error)) return 0;
    } else if (argc == 4 && std::strcmp(argv[1], "write") == 0) {
        if (WritePlayerInfoFromJson(argv[2], argv[3], error)) return 0;
    } else {
        std::cerr << kUsage;
        return 2;
    }
    std::cerr << "moltrax-save: " << error << "\n";
    return 1;
}
