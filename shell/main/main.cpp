// The game program. An optional argument names the folder that holds data/, textures/, sound/
// and logo/; without it they are looked for beside the program, then in the working folder.
#include <csignal>

#include "platform/files.h"
#include "platform/stop_signal.h"
#include "shell/entry.h"

int main(int argc, char** argv)
{
    // A write to the display's connection after its server has gone must fail and let the program end
    // as a lost display ends it, not kill it outright.
    std::signal(SIGPIPE, SIG_IGN);
    Catch_Stop_Signals();
    if (argc > 1) Set_Asset_Root(argv[1]);
    return Run_Program();
}
