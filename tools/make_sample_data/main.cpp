// make_sample_data <folder>: writes the sample data set below the folder.
#include <cstdio>

#include "tools/sample_data.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "Usage: %s <folder>\n", argv[0]);
        fprintf(stderr, "Writes a sample data set (data/, textures/, logo/, sound/) below the folder.\n");
        return 2;
    }
    return Make_Sample_Data(argv[1]) ? 0 : 1;
}
