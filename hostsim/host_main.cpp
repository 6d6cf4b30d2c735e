#include <stdio.h>
int main(int argc, char** argv)
{
    fprintf(stderr, "usage: Blackbox.exe --plugin DLL [--style FILE]\n");
    return 2;
}
