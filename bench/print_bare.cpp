// The yardstick of the command line: the smallest C++ program that prints
// one line.

#include <iostream>

int main()
{
    std::cout << "vantrelrec\n";
    return 0;
}
