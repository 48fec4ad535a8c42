// zlsim: a Zorvalink controller on a pseudo-terminal, for tests and for trying Wex without one.
#include <iostream>
#include <stdexcept>

#include "tools/zlsim/Options.h"
#include "tools/zlsim/Simulator.h"

int main(int argc, char** argv) {
    zlsim::Options options;
    try {
        options = zlsim::ParseOptions({argv + 1, argv + argc});
    } catch (const std::invalid_argument& e) {
        std::cerr << "zlsim: bad argument: " << e.what() << "\n(zlsim --help lists the options)\n";
        return 2;
    }
    if (options.help) {
        std::cout << zlsim::kHelpText;
        return 0;
    }
    if (options.version) {
        std::cout << "zlsim " WEX_VERSION "\n";
        return 0;
    }
    try {
        zlsim::Simulator simulator(options);
        std::cout << simulator.TerminalPath() << std::endl;
        return simulator.Run();
    } catch (const std::runtime_error& e) {
        std::cerr << "zlsim: " << e.what() << '\n';
        return 1;
    }
}
