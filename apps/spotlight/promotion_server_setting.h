#pragma once
// Which promotion server `play` talks to: the address given on the command line, else the one
// the pack names; the pack's word for the built-in demo starts our own catalogue server on a
// loopback port, so the panels show the demo publisher's apps on a PC.

#include <string>

// commandLine: the --promo-server address, empty when there was none. Reads the pack through
// the file loader, so call it once the pack's root is set.
void choosePlayPromotionServer(const std::string& commandLine);
