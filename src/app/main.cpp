/*
 * Builds the application object first, then returns runProgram's result as exit code.
 */
#include "app/Application.h"
#include "app/Startup.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    return runProgram(application);
}
