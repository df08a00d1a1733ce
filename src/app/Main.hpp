#pragma once

namespace tavorin::app {

class Main {
public:
    static int Run(int argc, char** argv);
};

}  // namespace tavorin::app
