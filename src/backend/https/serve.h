// One run of `thirdtouch-server`, from its options to the signal that ends it.
#pragma once

#include <string>

#include "backend/https/certificate.h"

namespace backend {

struct ServeOptions {
    std::string dataDir;
    std::string listen = "127.0.0.1:8443";
    // Empty: the data folder's own.
    CertificateFiles files;
    std::string settingsFile;
    // A postgresql:// URL; empty: as the settings say, else SQLite in `dataDir`.
    std::string database;
};

// Returns on SIGINT or SIGTERM. Throws, with a message for the user, when it cannot start.
void Serve(const ServeOptions& options);

}  // namespace backend
