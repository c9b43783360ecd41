// brimlock-script [--strict] [SCRIPT]: plays the game on the headless backend
// from a script file (or standard input); --strict makes any failed command
// fail the run (exit status 5).  The language is in script.h, what the
// driver prints and its exit status in driver.h; a script that does not parse
// runs nothing and exits 2.
#include <fstream>
#include <iostream>
#include <string>

#include "script/driver.h"
#include "script/script.h"

int main(int argc, char** argv) {
    bool strict = false;
    int arg = 1;
    if (arg < argc && std::string(argv[arg]) == "--strict") {
        strict = true;
        ++arg;
    }
    if (argc - arg > 1 || (arg < argc && std::string(argv[arg]).rfind("--", 0) == 0)) {
        std::cerr << "usage: brimlock-script [--strict] [SCRIPT]   (standard input without SCRIPT)\n";
        return 2;
    }
    std::vector<script::Command> commands;
    try {
        if (arg < argc && std::string(argv[arg]) != "-") {
            std::ifstream in(argv[arg], std::ios::binary);
            if (!in) {
                std::cerr << "brimlock-script: cannot read " << argv[arg] << "\n";
                return 2;
            }
            commands = script::parse(in);
        } else {
            commands = script::parse(std::cin);
        }
    } catch (const script::SyntaxError& e) {
        std::cout << e.what() << std::endl;
        return 2;
    }
    int status;
    {
        script::Driver driver(std::cout, script::defaultgamefolder());
        driver.setstrict(strict);
        status = driver.run(commands);
    }
    std::cout.flush();
    return status;
}
