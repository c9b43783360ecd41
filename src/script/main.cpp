// brimlock-script [SCRIPT]: plays the game on the headless backend from a
// script file (or standard input).  The language is in script.h, what the
// driver prints and its exit status in driver.h; a script that does not parse
// runs nothing and exits 2.
#include <fstream>
#include <iostream>
#include <string>

#include "script/driver.h"
#include "script/script.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: brimlock-script [SCRIPT]   (standard input without SCRIPT)\n";
        return 2;
    }
    std::vector<script::Command> commands;
    try {
        if (argc == 2 && std::string(argv[1]) != "-") {
            std::ifstream in(argv[1], std::ios::binary);
            if (!in) {
                std::cerr << "brimlock-script: cannot read " << argv[1] << "\n";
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
        status = driver.run(commands);
    }
    std::cout.flush();
    return status;
}
