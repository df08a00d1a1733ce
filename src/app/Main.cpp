#include "app/Main.hpp"

namespace tavorin::app {

int Main::Run(int, char**) { return 0; }

}  // namespace tavorin::app
