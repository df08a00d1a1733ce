/*
 * Passes the command line to the application and returns its exit code.
 */
#include "app/Main.hpp"

int main(int argc, char** argv) { return tavorin::app::Main::Run(argc, argv); }
