// The game program. An optional argument names the folder that holds data/, textures/, sound/
// and logo/; without it they are looked for beside the program, then in the working folder.
#include "platform/files.h"
#include "shell/entry.h"

int main(int argc, char** argv)
{
    if (argc > 1) Set_Asset_Root(argv[1]);
    return Run_Program();
}
