#pragma once
// The subcommands of the spotlight executable. Each gets the arguments after its own name and
// returns the process exit status.

int runPlay(int argc, char** argv);
int runScript(int argc, char** argv);
int runShot(int argc, char** argv);
int runAssetsCheck(int argc, char** argv);
int runTour(int argc, char** argv);
