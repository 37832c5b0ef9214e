// The way to customer help, which several account windows offer.
#pragma once

// Opens the Korean page for a game in Korean, and otherwise the English one.
void OpenHelpPage();
