// Does nothing, linked to every library the game's executable is: the cost of starting a program
// with those libraries, the baseline of bench_launch.
int main() { return 0; }
