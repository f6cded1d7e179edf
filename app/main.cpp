#include <cstdio>
#include <iostream>

#include "headless_loop.hpp"
#include "options.hpp"

int main(int argc, char** argv) {
    auto parsed = app::ParseOptions(argc, argv);
    if (!parsed.options) {
        std::cerr << "brushwork: " << parsed.error << "\n\n" << app::UsageText();
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.help) {
        std::cout << app::UsageText();
        return 0;
    }
    return app::RunHeadless(options);
}
